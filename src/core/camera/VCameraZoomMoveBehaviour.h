#pragma once

#include "core/touch/TouchZoomMoveBehaviour.h"

namespace Palvex::Util {

// Turns the player's zooming into the live camera's size.
class VCameraZoomMoveBehaviour final : public TouchZoomMoveBehaviour {
    void ZoomMove(float deltaMagnitudeDiff) override;
};

}  // namespace Palvex::Util

using Palvex::Util::VCameraZoomMoveBehaviour;
