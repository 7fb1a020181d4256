#pragma once

#include "engine/base/Event.h"

class GameBlock;
class Object;

// The news that a built block was tapped, with its object and its definition.
class BlockClickBehaviour {
public:
    static inline Event<Object&, GameBlock&> OnBlockClicked;
    static void BlockClicked(Object& blockObject, GameBlock& block) { OnBlockClicked.Raise(blockObject, block); }
};
