#pragma once

#include "engine/base/Event.h"

class Object;

// A press that asks for what cannot be had now: a grey button, a price not covered, a sign of what is still closed.
// What was pressed gives a small shake and the game answers with its "no"; what it needs is already written beside it
// (the price, the sign's text). Controls on the canvas shake their picture themselves; anything else is shaken here.
namespace Refusal {

extern Event<> OnRefused;

// Shakes a world object sideways, about its place, unless it is already moving, and raises OnRefused.
void Refuse(Object& pressed);

// How far and how long a refusal shakes, and its shape over that time: from -1 to 1, and 0 once it is over.
constexpr float shakeSeconds = 0.3f;
float Shake(float secondsSince);

}  // namespace Refusal
