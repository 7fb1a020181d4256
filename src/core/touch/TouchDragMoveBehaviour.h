#pragma once

#include "engine/scene/Component.h"

namespace Palvex::Util::Touch {

// Base of whatever follows drags while it is enabled.
class TouchDragMoveBehaviour : public Component {
protected:
    virtual void DragDown() = 0;
    // `start` is where this object was at the press, and `current` where the drag would take it.
    virtual void DragMove(Vec3 start, Vec3 current) = 0;
    // Also for a press that was not reported.
    virtual void DragUp() = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Pressed();
    void Moved(Vec3 offset) { DragMove(startPosition, startPosition + offset); }

    Vec3 startPosition;
};

}  // namespace Palvex::Util::Touch

using Palvex::Util::Touch::TouchDragMoveBehaviour;
