/*
 * Turns a shape's own corners into a world outline and answers bounds, point and overlap questions
 * from it. The outline is worked out anew on each call, so it follows the object. Physics lists
 * the collider from enable to disable.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Schema.h"
#include "engine/physics/Outline.h"
#include "engine/physics/Physics.h"

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("offset", &Collider::offset);
    schema.Field("isTrigger", &Collider::isTrigger);
    schema.Field("onEnter", &Collider::OnEnter);
    schema.Field("onExit", &Collider::OnExit);
}

std::vector<Vec2> Collider::WorldCorners() const {
    std::vector<Vec2> corners = Corners();
    // The offset goes in before the transform, so it turns and scales with the object.
    for (Vec2& corner : corners) corner = Owner().ToWorld(Vec3(corner + offset, 0));
    return corners;
}

Rect Collider::Bounds() const {
    const std::vector<Vec2> corners = WorldCorners();
    // A shape without corners gets a box of no size at its object's position.
    if (corners.empty()) return Rect::Around(Owner().Position(), {});
    Rect bounds{corners.front(), corners.front()};
    for (const Vec2& corner : corners) bounds = bounds.Union({corner, corner});
    return bounds;
}

bool Collider::Contains(Vec2 worldPoint) const {
    return Outline::Contains(WorldCorners(), worldPoint);
}

bool Collider::Overlaps(const Collider& other) const {
    return Outline::Overlap(WorldCorners(), other.WorldCorners());
}

void Collider::OnEnable() {
    Physics::Add(*this);
}

void Collider::OnDisable() {
    Physics::Remove(*this);
}
