#pragma once

#include <memory>

#include "engine/animation/Tween.h"

// Owns the tweens that are not inside a sequence.
namespace RunningTweens {

TweenState& Add(std::unique_ptr<TweenState> tween);
// Hands a tween over to a sequence; null if it is not here.
std::unique_ptr<TweenState> Take(const TweenState& tween);

}  // namespace RunningTweens
