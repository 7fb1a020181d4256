/*
 * Drives random animation variants and a blinking light from content data. On entry a state rolls
 * all its values in one go and sends the entry value to the animator; later updates compare the
 * state's time with the rolled timer and either roll again or set the parameter that leads on.
 * Another behaviour rolls a number when its state is left. These rolls go through Pick on one
 * shared stream, so a draw for one figure moves the sequence on for the others. The light draws
 * nothing and only follows its curve.
 */
#include "world/rooms/RoomAnimation.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Which variant a figure plays is only looked at: it draws from a stream of its own, so that the town's seeded runs
// go the same whatever the figures do.
RandomStream& Looks() {
    static RandomStream stream(0x600d1e55);
    return stream;
}

// The upper bound is left out: Pick(3) gives 0, 1 or 2, so the size of a list can be passed as it
// is.
int Pick(int count) {
    return Looks().Range(0, count);
}

// An index counted by its weight: weights {3, 1} give index 0 three times as often as index 1.
int Weighted(const std::vector<int>& weights) {
    // Weights below 0 count as 0 both here and in the loop below, so that the two agree on the
    // total. With {3, 1} the total is 4: a draw of 2 falls to -1 at index 0, while a draw of 3
    // falls to 0 there and to -1 at index 1.
    int total = 0;
    for (int weight : weights) total += std::max(weight, 0);
    int draw = Pick(total);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        draw -= std::max(weights[i], 0);
        if (draw < 0) return static_cast<int>(i);
    }
    return 0;
}

// An entry of `values`: by the weights of `percents` when `weighted`, else any with the same chance; 0 from nothing.
int Roll(const std::vector<int>& values, bool weighted, const std::vector<int>& percents) {
    if (values.empty()) return 0;
    const int index = weighted ? Weighted(percents) : Pick(static_cast<int>(values.size()));
    // A weighted index comes from the list of weights, not from the values, so it is checked
    // against the values before use; one past their end gives 0.
    return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(index)] : 0;
}

void CheckWeights(const ContentCheck& check, bool weighted, const std::vector<int>& values,
                  const std::vector<int>& percents, std::string_view field) {
    // The weights of a roll that is switched off may stay empty or unfinished.
    if (!weighted) return;
    check.Require(percents.size() == values.size(), field, "gives one weight to each value");
    check.Require(std::ranges::any_of(percents, [](int weight) { return weight > 0; }), field,
                  "needs a weight above 0");
}

}  // namespace

void RandomStateAnimation::Describe(Schema<RandomStateAnimation>& schema) {
    schema.Field("currentValue", &RandomStateAnimation::currentValue);
    schema.Field("useEnter", &RandomStateAnimation::useEnter);
    schema.Field("enterParameter", &RandomStateAnimation::enterParameter);
    schema.Field("enterValues", &RandomStateAnimation::enterValues);
    schema.Field("useEnterPercent", &RandomStateAnimation::useEnterPercent);
    schema.Field("enterPercents", &RandomStateAnimation::enterPercents);
    schema.Field("useUpdate", &RandomStateAnimation::useUpdate);
    schema.Field("updateParameter", &RandomStateAnimation::updateParameter);
    schema.Field("updateValues", &RandomStateAnimation::updateValues);
    schema.Field("useUpdatePercent", &RandomStateAnimation::useUpdatePercent);
    schema.Field("updatePercents", &RandomStateAnimation::updatePercents);
    schema.Field("useLoop", &RandomStateAnimation::useLoop);
    schema.Field("loopCounts", &RandomStateAnimation::loopCounts);
}

void RandomStateAnimation::Check(ContentCheck& check) const {
    CheckWeights(check, useEnter && useEnterPercent, enterValues, enterPercents, "enterPercents");
    CheckWeights(check, useUpdate && useUpdatePercent, updateValues, updatePercents, "updatePercents");
}

void RandomStateAnimation::UpdateValue(float start) {
    enterValue = useEnter ? Roll(enterValues, useEnterPercent, enterPercents) : 0;
    updateValue = useUpdate ? Roll(updateValues, useUpdatePercent, updatePercents) : 0;
    loopCount = useLoop && !loopCounts.empty()
                    ? loopCounts[static_cast<std::size_t>(Pick(static_cast<int>(loopCounts.size())))]
                    : 0;
    // Whole loops come on top of 0.9 of a play: from start 0 with 2 loops the timer is 2.9, and a
    // new set rolled at 2.9 without loops moves it to 3.8.
    timer = start + 0.9f + static_cast<float>(loopCount);
}

void RandomStateAnimation::OnEnter(Animator& animator) {
    // Rolled even with useEnter off, since OnUpdate relies on the timer and the update value set
    // here.
    UpdateValue(0);
    if (useEnter) animator.SetInt(enterParameter, enterValue);
}

void RandomStateAnimation::OnUpdate(Animator& animator, float time) {
    if (!useUpdate) return;
    normalizedTime = time;
    if (normalizedTime < timer) return;
    if (updateValue == currentValue) {
        // The same state again: it plays on for another round.
        UpdateValue(normalizedTime);
    } else {
        // The timer stays as it is, so the parameter is set again on each further update until the
        // state is left.
        animator.SetInt(updateParameter, updateValue);
    }
}

void AnimationRandom::Describe(Schema<AnimationRandom>& schema) {
    schema.Field("parameter", &AnimationRandom::parameter);
    schema.Field("count", &AnimationRandom::count);
}

void AnimationRandom::Check(ContentCheck& check) const {
    // Pick needs at least one number to choose from.
    check.Require(count >= 1, "count", "must be at least 1");
}

void AnimationRandom::OnExit(Animator& animator) {
    // Pick starts at 0, hence the added 1: with count 3 the draws 0, 1 and 2 become 1, 2 and 3.
    animator.SetInt(parameter, 1 + Pick(count));
}

void LightController::Describe(Schema<LightController>& schema) {
    schema.Field("useBlink", &LightController::useBlink);
    schema.Field("blinkCurve", &LightController::blinkCurve);
}

void LightController::OnCreate() {
    light2d = Owner().Get<SpriteRenderer>();
}

void LightController::Update() {
    SpriteRenderer* light = light2d;
    // With useBlink off both the alpha and the timer stay where they were.
    if (!light || !useBlink) return;
    // The time past the end of the curve is dropped, not carried into the next round.
    if (timer > blinkCurve.Duration()) timer = 0;
    light->color.a = blinkCurve.Evaluate(timer);
    timer += Time::Delta();
}
