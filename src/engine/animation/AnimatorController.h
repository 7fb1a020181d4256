#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Transition.h"

class StateBehaviour;

// A state of a controller. It is its own clip, unless it names a shared one or one for each direction.
class AnimatorState final : public AnimationClip {
public:
    static void Describe(Schema<AnimatorState>& schema);
    void Check(ContentCheck& check) const override;

    AnimationClip* clip = nullptr;
    Named<AnimationClip*> directions;
    float speed = 1;
    bool randomStart = false;
    Named<Transition> to;
    std::vector<StateBehaviour*> behaviours;
};

// States of which one plays at a time, beginning with the first.
struct AnimatorLayer {
    static void Describe(Schema<AnimatorLayer>& schema);

    Named<AnimatorState*> states;
    // Transitions from whatever state is playing.
    Named<Transition> any;
};

// What an Animator plays; docs/animation.md has the format.
class AnimatorController final : public Asset {
public:
    // The parameters that choose among a state's directions.
    static constexpr std::string_view moveX = "Move X", moveY = "Move Y";

    struct Track {
        const AnimationTrack* keys;
        std::size_t property;  // Its place in Properties().
    };
    // A clip as a state plays it.
    struct Motion {
        const AnimationClip* clip;
        Vec2 direction;
        std::vector<Track> tracks;
    };
    // A state with its names resolved for this controller.
    struct State {
        const AnimatorState* authored;
        std::vector<Motion> motions;
        std::vector<Transition> transitions;
    };
    struct Layer {
        const AnimatorLayer* authored;
        std::vector<State> states;
        std::vector<Transition> any;
    };

    static void Describe(Schema<AnimatorController>& schema);
    void OnLoaded() override;
    void Check(ContentCheck& check) const override;
    // Reports, as errors of `field`, what it animates but would not find under that object. For a class that puts a
    // controller on a template at run time.
    void CheckOn(Object& root, const ContentCheck& check, std::string_view field) const;

    const std::vector<Layer>& Layers() const { return resolved; }
    const std::vector<AnimatedProperty>& Properties() const { return properties; }
    // Every parameter that is listed or used, with its first value.
    const Named<float>& Parameters() const { return parameters; }

    // The first layer, and the others.
    Named<AnimatorState*> states;
    Named<Transition> any;
    Named<AnimatorLayer> layers;

private:
    void Resolve(const AnimatorLayer& layer);
    std::vector<Transition> Resolve(const Named<Transition>& transitions, const AnimatorLayer& layer);
    std::vector<Motion> MotionsOf(const AnimatorState& state);
    Motion MotionOf(const AnimationClip& clip, Vec2 direction);
    int AddParameter(std::string_view name);

    Named<float> parameters;

    AnimatorLayer firstLayer;
    std::vector<Layer> resolved;
    std::vector<AnimatedProperty> properties;
};
