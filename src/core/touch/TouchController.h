#pragma once

#include "engine/scene/Component.h"

// What the three touch sources share: whether the pointer is over the interface, and which gesture is running.
class TouchController final : public Component {
public:
    static void Describe(Schema<TouchController>& schema);

    // Whether the pointer is clear of everything that blocks the world.
    bool IsTouch() const;
    bool CanZoom() const { return IsTouch(); }
    bool CanTouch() const { return !isZoom && IsTouch(); }
    bool CanDrag() const { return CanTouch(); }

    bool isDrag = false;
    bool isZoom = false;

private:
    LayerMask overLayerMask;
};
