#pragma once

#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

// Picks the variants of a state at random, from a stream apart from the game's: on entry an integer parameter for the
// variant to show, and, after the state has played 0.9 of its length plus a drawn number of loops, either another round
// of the same state or the parameter that leads elsewhere.
class RandomStateAnimation final : public StateBehaviour {
public:
    static void Describe(Schema<RandomStateAnimation>& schema);
    void Check(ContentCheck& check) const override;

    void OnEnter(Animator& animator) override;
    void OnUpdate(Animator& animator, float time) override;

    // The normalised time at which the state acts next.
    float Timer() const { return timer; }
    int EnterValue() const { return enterValue; }
    int UpdateValue() const { return updateValue; }

    int currentValue = 0;
    bool useEnter = false;
    std::string enterParameter;
    std::vector<int> enterValues;
    bool useEnterPercent = false;
    std::vector<int> enterPercents;
    bool useUpdate = false;
    std::string updateParameter;
    std::vector<int> updateValues;
    bool useUpdatePercent = false;
    std::vector<int> updatePercents;
    bool useLoop = false;
    std::vector<int> loopCounts;

private:
    // One roll set, from the state's time `start`.
    void UpdateValue(float start);

    int enterValue = 0;
    int updateValue = 0;
    int loopCount = 0;
    float timer = 0;
    float normalizedTime = 0;
};

// As the state is left, sets an integer parameter to a number from 1 to `count`, both included.
class AnimationRandom final : public StateBehaviour {
public:
    static void Describe(Schema<AnimationRandom>& schema);
    void Check(ContentCheck& check) const override;

    void OnExit(Animator& animator) override;

    std::string parameter;
    int count = 1;
};

// Makes the light beside it breathe: its strength follows a curve over seconds, over and over. The light is the glow
// sprite on the same object, whose alpha is its strength.
class LightController final : public Component {
public:
    static void Describe(Schema<LightController>& schema);

    bool useBlink = false;
    Curve blinkCurve;

private:
    void OnCreate() override;
    void Update() override;

    Handle<SpriteRenderer> light2d;
    float timer = 0;
};
