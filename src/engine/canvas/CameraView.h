#pragma once

#include "engine/canvas/Graphic.h"

class Camera;

// Shows in its rectangle what a camera sees, and lets the pointer through to the colliders in that view. The camera
// should have `drawsToScreen` off.
class CameraView final : public Graphic {
public:
    static void Describe(Schema<CameraView>& schema);

    void Draw(DrawList& list, const Paint& paint) const override;

    Handle<Camera> camera;

private:
    void LateUpdate() override;
};
