/*
 * Drives an object along a four-point curve in two parts that share one number. The Play() routine
 * turns elapsed time into a place on the curve each frame, and the physics step puts the object
 * there through Place(). At the end the component places the object once more and disables itself,
 * so enabling it again replays the move.
 */
#include "core/bezier/BezierTransform.h"

#include <algorithm>
#include <cmath>

#include "core/bezier/BazierMath.h"
#include "engine/assets/Schema.h"
#include "engine/base/Time.h"

namespace {

constexpr float lookAhead = 0.01f;

}  // namespace

void BezierTransform::Describe(Schema<BezierTransform>& schema) {
    schema.Field("p1", &BezierTransform::p1);
    schema.Field("p2", &BezierTransform::p2);
    schema.Field("p3", &BezierTransform::p3);
    schema.Field("p4", &BezierTransform::p4);
    schema.Field("playOnAwake", &BezierTransform::playOnAwake);
    schema.Field("autoLookAt", &BezierTransform::autoLookAt);
    schema.Field("duration", &BezierTransform::duration);
    schema.Field("animationCurve", &BezierTransform::animationCurve);
    schema.Field("value", &BezierTransform::value);
}

void BezierTransform::OnEnable() {
    // Replaces any value from content. Without playOnAwake it stays 0, which holds the object at
    // p1 while enabled.
    value = 0;
    if (playOnAwake) Run(run, Play());
}

Routine BezierTransform::Play() {
    // A duration of 0 skips the loop, and with it the division, and goes straight to the end.
    for (float playTime = 0; playTime < duration;) {
        playTime = std::min(playTime + Time::Delta(), duration);
        value = animationCurve.Evaluate(playTime / duration);
        co_await NextFrame();
    }
    // The last frame may have had no physics step.
    value = animationCurve.Evaluate(1);
    Place();
    SetEnabled(false);
}

void BezierTransform::Place() {
    const Vec3 point = BazierMath::Lerp(p1, p2, p3, p4, value);
    // At the end of the curve both points are limited to the same place, so the heading is zero
    // and the test below keeps the last rotation.
    const Vec3 heading = BazierMath::Lerp(p1, p2, p3, p4, value + lookAhead) - point;
    if (autoLookAt && Vec2(heading) != Vec2(0)) {
        // A heading of (0, 1) gives 90 degrees.
        Owner().SetLocalRotation({0, 0, glm::degrees(std::atan2(heading.y, heading.x))});
    }
    Owner().SetLocalPosition(point);
}
