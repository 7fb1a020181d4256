#pragma once

#include "engine/animation/Tweens.h"
#include "engine/animation/ValueTween.h"

// The courses of the tweens that do not go straight, as offsets from the start.
namespace TweenShapes {

ValueTween::Course OfPunch(Vec3 by, float seconds, Punch punch);
ValueTween::Course OfShake(float strength, float seconds, Shake shake);
ValueTween::Course OfJump(Vec3 change, float height, int hops);
// The fourth number of its offsets is the heading, in degrees.
ValueTween::Course OfPath(std::vector<Vec3> offsets, PathStyle::Shape shape);

}  // namespace TweenShapes
