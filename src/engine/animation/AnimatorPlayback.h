#pragma once

#include <memory>

#include "engine/animation/AnimatorController.h"

class Animator;

// Where one animator is in its controller. Game code that it calls may call back into any of this.
class AnimatorPlayback {
public:
    struct Parameter {
        float value = 0;
        bool isTrigger = false;
        bool isUsedUp = false;  // Cleared once every layer has seen it.
    };

    explicit AnimatorPlayback(const AnimatorController& controller);
    ~AnimatorPlayback();

    void Set(std::string_view name, Parameter value);
    float Get(std::string_view name) const;
    // Has a state entered at the next advance; false if there is none of that name.
    bool Request(std::string_view state);
    bool IsIn(std::string_view state) const;
    void StartOver();
    void Unbind();

    // Without `shows`, it writes none of its keyed values.
    void Advance(Animator& animator, float seconds, bool shows);

private:
    using Motion = AnimatorController::Motion;
    using Behaviours = std::vector<std::unique_ptr<StateBehaviour>>;
    static constexpr int none = -1;

    struct Layer {
        const AnimatorController::Layer* plan;
        std::vector<Behaviours> behaviours;  // By state.
        int state = none;
        int requested = none;
        double time = 0;  // In lengths of the clip.
        double startTime = 0;
        bool reachedEnd = false;
        const Motion* motion = nullptr;
        const Motion* shown = nullptr;
        // Copied from the state and the motion's clip as they change, so that a frame reads them where it writes.
        float speed = 1;
        float length = 1;
        bool loops = false;
        bool hasEvents = false;
        bool hasDirections = false;
        // Neither behaviours nor transitions: nothing but a request can end the state.
        bool isQuiet = false;
    };

    void Bind(Object& root);
    void Face();
    void Step(Layer& layer, Animator& animator, float seconds);
    void Enter(Layer& layer, int state, Animator& animator);
    void ChooseMotion(Layer& layer) const;
    void RaiseEvents(const Layer& layer, double from, Animator& animator) const;
    int NextState(const Layer& layer);
    bool Takes(const Transition& transition, const Layer& layer, bool needsTrigger);
    float ValueOf(const TransitionTerm& term, const Layer& layer) const;
    void Release(const Motion& motion) const;
    void Show();

    const AnimatorController& controller;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    std::vector<BoundProperty> properties;
    int moveX, moveY;
    Vec2 facing;
    bool isBound = false;
    bool startedOver = false;  // During this advance, which then ends.
};
