#pragma once

#include "core/singleton/Singleton.h"

class GameBlock;
class GameBuilderBlockSettings;

// Puts every owned block into the town when the scene starts, and each block bought after it with its build.
class BlockManager final : public Singleton<BlockManager> {
public:
    static void Describe(Schema<BlockManager>& schema);

    // Once per town scene, after the boot and before the areas and the stand.
    void Init();

    GameBuilderBlockSettings* blockSettings = nullptr;

private:
    void OnDestroy() override;
    // A purchase: its build plays, after the popups have closed.
    void BlockBought(GameBlock& block);
};
