#pragma once

#include "engine/scene/Component.h"

namespace Palvex::Util {

// Scales its object's sprite to cover the main camera's view, whenever the screen's size has changed.
class SpriteStretch final : public Component {
    void OnCreate() override { Refresh(); }
    void Update() override { Refresh(); }
    void Refresh();

    Vec2 lastScreenSize;
};

}  // namespace Palvex::Util

using Palvex::Util::SpriteStretch;
