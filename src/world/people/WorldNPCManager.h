#pragma once

#include <vector>

#include "core/singleton/Singleton.h"

class GameBlock;

// Sends townspeople between the blocks that call for them and those that offer them.
class WorldNPCManager final : public Singleton<WorldNPCManager> {
public:
    // The block waits for a visit.
    void AddCallBlock(GameBlock& block) { callBlocks.push_back(&block); }

private:
    std::vector<GameBlock*> callBlocks;
};
