#pragma once

#include "core/singleton/Singleton.h"
#include "engine/base/Math.h"

class GameHair;

// The hair stand's shelf.
class HairManager final : public Singleton<HairManager> {
public:
    // Puts one unit on the shelf, at its present price.
    void Produce(GameHair& hair, Vec3 from);
};
