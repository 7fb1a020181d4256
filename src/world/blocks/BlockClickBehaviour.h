#pragma once

#include "core/touch/EventTriggerBehaviour.h"

class GameBlock;

// The tap target of a built block. Every tap is told, drags included: the listeners judge.
class BlockClickBehaviour final : public EventTriggerBehaviour {
public:
    static inline Event<Object&, GameBlock&> OnBlockClicked;
    static void BlockClicked(Object& blockObject, GameBlock& block) { OnBlockClicked.Raise(blockObject, block); }

    void Init(GameBlock& block);
    void Click() override;

    GameBlock* Block() const { return gameBlock; }

private:
    GameBlock* gameBlock = nullptr;
};
