#pragma once

#include <optional>
#include <span>

#include "engine/base/Math.h"

// Geometry of closed outlines, given by their corners in order.
namespace Outline {

bool Contains(std::span<const Vec2> corners, Vec2 point);
bool Overlap(std::span<const Vec2> first, std::span<const Vec2> second);
// The share of the way at which a segment first meets an edge, if it does.
std::optional<float> FirstCrossing(std::span<const Vec2> corners, Vec2 from, Vec2 to);

}  // namespace Outline
