#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

class Object;

// The running game as a player sees it. A name is an object's path or an end of it. Points are screen pixels from the
// bottom left, as everywhere in the engine.
namespace Sight {

// The visible objects of that name, in tree order.
std::vector<Object*> AllVisible(std::string_view name);
// The first of those, or null.
Object* Visible(std::string_view name);
// Where a tap reaches the first object of that name that can be reached at all.
std::optional<Vec2> TapPoint(std::string_view name);
// A point on each control that can be tapped.
std::vector<Vec2> AllTapPoints();
// The visible texts on and below an object, joined by spaces.
std::string TextOf(const Object& object);
// One line of JSON: every visible control and text.
std::string Describe();
// Why there is no visible object of that name.
std::string WhyNotVisible(std::string_view name);

// Between the engine's points and those of scripts, which count from the top left.
Vec2 Flip(Vec2 point);

}  // namespace Sight
