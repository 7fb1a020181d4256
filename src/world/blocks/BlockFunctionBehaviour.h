#pragma once

#include "engine/scene/Component.h"

class GameBlock;

// Base of a feature that a block carries: its object is made from one of the block's Functions once it is built.
class BlockFunctionBehaviour : public Component {
public:
    // Once, after the block is built; `isSkipBuild` when the town was rebuilt at the scene's start.
    virtual void Init(GameBlock& block, bool isSkipBuild) = 0;
};
