#pragma once

#include "core/touch/TouchDragMoveBehaviour.h"

class PolygonCollider;

namespace Palvex::Util {

// The point that the player's camera follows. Dragging moves it as far as the view stays inside the confiner.
class VCameraDragMoveBehaviour final : public TouchDragMoveBehaviour {
public:
    static void Describe(Schema<VCameraDragMoveBehaviour>& schema);

    // Without limits.
    void Move(Vec3 movePosition) { Owner().SetPosition(movePosition); }

private:
    void DragDown() override {}
    void DragMove(Vec3 start, Vec3 current) override;
    void DragUp() override {}

    Handle<PolygonCollider> polygonCollider2D;
};

}  // namespace Palvex::Util

using Palvex::Util::VCameraDragMoveBehaviour;
