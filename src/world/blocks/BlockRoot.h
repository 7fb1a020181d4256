#pragma once

#include "engine/scene/Component.h"

class GameBlock;

// The object of a block in the town, made from its RootPrefab.
class BlockRoot final : public Component {
public:
    static void Describe(Schema<BlockRoot>& schema);

    // With `isSkipBuild` the block stands finished at once.
    void Init(GameBlock& block, bool isSkipBuild);

    GameBlock* Block() const { return block; }

private:
    GameBlock* block = nullptr;
};
