#pragma once

class GameBlock;

// The component of a block's RootPrefab that takes the block into the town: the town's block root.
class IBlockRoot {
public:
    // With `isSkipBuild` the block stands finished at once.
    virtual void Init(GameBlock& block, bool isSkipBuild) = 0;

protected:
    ~IBlockRoot() = default;
};
