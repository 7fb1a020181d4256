#pragma once

#include "engine/scene/Component.h"

class TouchController;

namespace Palvex::Util::Touch {

// Reports presses on the world, and every release.
class TouchBehaviour final : public Component {
public:
    static inline Event<> OnTouchDown;
    static inline Event<> OnTouchUp;

    static void Describe(Schema<TouchBehaviour>& schema);

private:
    void Update() override;

    Handle<TouchController> touchController;
};

}  // namespace Palvex::Util::Touch

using Palvex::Util::Touch::TouchBehaviour;
