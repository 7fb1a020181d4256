/*
 * Gives Collider a rectangle centred on zero: size (4, 2) yields (-2, -1), (2, -1), (2, 1) and
 * (-2, 1).
 */
#include "engine/physics/BoxCollider.h"

#include "engine/assets/Schema.h"

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("size", &BoxCollider::size);
}

std::vector<Vec2> BoxCollider::Corners() const {
    const Vec2 half = size * 0.5f;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}
