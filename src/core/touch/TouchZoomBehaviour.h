#pragma once

#include "engine/scene/Component.h"

class TouchController;
enum class Key;

// Reports zooming: a pinch, the wheel, or the keys A (out) and S (in).
class TouchZoomBehaviour final : public Component {
public:
    static inline Event<> TouchZoomDownEvent;
    // How fast the view should grow, in camera size per second; negative zooms in.
    static inline Event<float> TouchZoomMoveEvent;

    static void Describe(Schema<TouchZoomBehaviour>& schema);

private:
    void Update() override;
    void FollowKey(Key key, float acceleration);
    void FollowPinch();
    void FollowWheel();
    void ZoomDown();
    void ZoomMove();
    void ZoomEnd();

    Handle<TouchController> touchController;
    float zoomSpeed = 1;
    float wheelStep = 0.6f;  // Camera size per notch.

    bool startZoom = false;
    float deltaMagnitudeDiff = 0;
    float wheelLeft = 0;
};
