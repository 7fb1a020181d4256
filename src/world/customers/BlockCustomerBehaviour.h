#pragma once

#include "engine/scene/Component.h"

class GameBlock;

// Shows a block's customer in the town while it is on a visit: its townsperson, in its current look, walks the block's
// customer route a few seconds after the visit starts and then every half minute or so, until the reward is
// collected. It also puts the completion mark over the block.
class BlockCustomerBehaviour final : public Component {
public:
    // With `isSkipBuild` false the block was just built, and the customer's banner shows.
    void Init(GameBlock& block, bool isSkipBuild);
    void StartSpawn();
    void EndSpawn();
    bool IsRunning() const { return isRunning; }

private:
    void OnDestroy() override;
    void CustomerStarted() { StartSpawn(); }
    void CustomerEnded() { EndSpawn(); }
    Routine Spawn();

    GameBlock* block = nullptr;
    bool isFirstSpawn = false;
    bool isRunning = false;
    RoutineSlot spawning;
};
