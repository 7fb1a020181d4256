#pragma once

#include "engine/physics/Collider.h"

// A rectangle around `offset` that turns and scales with its object.
class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    BoxCollider() = default;
    BoxCollider(Vec2 centre, Vec2 size) : size(size) { offset = centre; }

    Vec2 size{1};

private:
    std::vector<Vec2> Corners() const override;
};
