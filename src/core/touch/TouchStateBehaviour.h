#pragma once

#include "core/touch/TouchBehaviour.h"

namespace Palvex::Util::Touch {

// Base of whatever follows presses and releases while it is enabled.
class TouchStateBehaviour : public Component {
protected:
    virtual void TouchDown() = 0;
    // Also for a press that was not reported.
    virtual void TouchUp() = 0;

    void OnEnable() override {
        TouchBehaviour::OnTouchDown.Subscribe(this, &TouchStateBehaviour::TouchDown);
        TouchBehaviour::OnTouchUp.Subscribe(this, &TouchStateBehaviour::TouchUp);
    }

    void OnDisable() override {
        TouchBehaviour::OnTouchDown.Unsubscribe(this, &TouchStateBehaviour::TouchDown);
        TouchBehaviour::OnTouchUp.Unsubscribe(this, &TouchStateBehaviour::TouchUp);
    }
};

}  // namespace Palvex::Util::Touch

using Palvex::Util::Touch::TouchStateBehaviour;
