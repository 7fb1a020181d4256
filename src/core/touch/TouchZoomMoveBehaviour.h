#pragma once

#include "core/touch/TouchZoomBehaviour.h"

// Base of whatever follows zooming while it is enabled.
class TouchZoomMoveBehaviour : public Component {
protected:
    virtual void ZoomMove(float deltaMagnitudeDiff) = 0;

private:
    void OnEnable() final { TouchZoomBehaviour::TouchZoomMoveEvent.Subscribe(this, &TouchZoomMoveBehaviour::ZoomMove); }
    void OnDisable() final { TouchZoomBehaviour::TouchZoomMoveEvent.UnsubscribeAll(this); }
};
