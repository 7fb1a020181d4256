#pragma once

#include "engine/scene/Component.h"

class TouchController;

namespace Palvex::Util::Touch {

// Reports drags that begin on the world, and every release. Telling a tap from a drag is left to the listeners.
class TouchDragBehaviour final : public Component {
public:
    static inline Event<> OnTouchDragDown;
    // Each frame of a drag, the first included: the pointer's way since the press, reversed, in world units.
    static inline Event<Vec3> OnTouchDragMove;
    static inline Event<> OnTouchDragUp;

    static void Describe(Schema<TouchDragBehaviour>& schema);

private:
    void Update() override;
    void Press();
    void Drag() const;

    Handle<TouchController> touchController;
    Vec2 downPosition;
};

}  // namespace Palvex::Util::Touch

using Palvex::Util::Touch::TouchDragBehaviour;
