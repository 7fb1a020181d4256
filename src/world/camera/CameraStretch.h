#pragma once

#include "engine/scene/Component.h"

class Camera;

// On screens wider than 16:9, keeps a camera's visible width at what it is at 16:9.
class CameraStretch final : public Component {
public:
    static void Describe(Schema<CameraStretch>& schema);

private:
    void OnCreate() override;
    void OnStart() override { Refresh(); }
    void Update() override { Refresh(); }
    void Refresh();

    Handle<Camera> cam;
    Vec2 lastScreenSize;
    float initOrthographicSize = 0;
};
