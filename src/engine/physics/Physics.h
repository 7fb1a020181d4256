#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Layers.h"

class Body;
class Collider;

// Questions about the enabled colliders. They see objects where they are now, not where the last step left them.
namespace Physics {

struct RayHit {
    Collider* collider;
    Vec2 point;
    float distance;
};

// The colliders over a point of the world, the one drawn in front first.
std::vector<Collider*> AllAt(Vec2 point, LayerMask layers = LayerMask::Everything());
// The first of those, or null.
Collider* At(Vec2 point, LayerMask layers = LayerMask::Everything());
// The first collider on the way from one point to another; one around `from` is hit at distance 0.
std::optional<RayHit> Cast(Vec2 from, Vec2 to, LayerMask layers = LayerMask::Everything());

// For the engine: tells triggers who came and went.
void Step();
void Add(Collider& collider);
void Remove(Collider& collider);
void Add(Body& body);
void Remove(Body& body);

}  // namespace Physics
