#pragma once

#include "engine/animation/Ease.h"
#include "engine/base/Math.h"

// One request for a reward flight. Whatever is 0 takes the manager's default.
struct ItemRootingSettings {
    bool useFrom = false;       // From the given screen point, else from the flight view itself. Always the manager's.
    Vec3 targetBounce{};        // Always the manager's.
    Ease ease = Ease::OutQuad;  // Of the scatter. Always the manager's.
    Ease moveEase = Ease::OutQuad;  // Of the flight to the counter. Always the manager's.
    int count = 0;
    float scale = 0;
    float spread = 0;           // Half the width of the scatter, in screen pixels.
    float duration = 0;         // Of the scatter.
    float moveSpeed = 0;        // Seconds of the flight to the counter.
    bool useItemImage = false;  // A content item's icon, which flies to no counter; else a currency's.
};
