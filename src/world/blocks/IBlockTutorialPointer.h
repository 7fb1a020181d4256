#pragma once

class GameBlock;

// A block's tutorial pointer, which learns its block as the block places it; the block's built news, which follows at
// once, then has the pointer look at its steps.
class IBlockTutorialPointer {
public:
    virtual void Block(GameBlock* block) = 0;

protected:
    ~IBlockTutorialPointer() = default;
};
