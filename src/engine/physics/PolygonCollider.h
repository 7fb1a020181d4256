#pragma once

#include "engine/physics/Collider.h"

// Any outline that does not cross itself.
class PolygonCollider final : public Collider {
public:
    static void Describe(Schema<PolygonCollider>& schema);
    void Check(ContentCheck& check) const override;

    std::vector<Vec2> points;

private:
    std::vector<Vec2> Corners() const override { return points; }
};
