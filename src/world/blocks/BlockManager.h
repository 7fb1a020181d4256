#pragma once

#include "core/singleton/Singleton.h"

class GameBuilderBlockSettings;

// Puts every owned block into the town when the scene starts.
class BlockManager final : public Singleton<BlockManager> {
public:
    static void Describe(Schema<BlockManager>& schema);

    // Once per town scene, after the boot and before the areas and the stand.
    void Init();

    GameBuilderBlockSettings* blockSettings = nullptr;
};
