#pragma once

#include "world/npc/NPCRoot.h"

class GameBlock;
class GameNPC;
class WaypointTemplate;

// One walk of a townsperson: a visit to a calling block and back home, a walk home, or a passer-by.
class WorldNPC final : public Component, public INPCListener {
public:
    // A visit: leaves home for the calling block.
    void Init(GameBlock& from, GameBlock& to);
    // Walks the block's own route home.
    void Init(GameBlock& from);
    // Walks a route and is gone at its end.
    void Init(GameNPC& npc, WaypointTemplate& route);
    // The same two, with the arrival shot before the walk.
    void InitTest(GameBlock& from);
    void InitTest(GameNPC& npc, WaypointTemplate& route);

    // 0 passer-by, 1 on a visit, 2 on the way home.
    int State() const { return state; }
    bool Inited() const { return inited; }
    NPCRoot* Root() const { return npcRoot; }

    void OnNPCWait() override;
    void OnNPCGoal() override;
    void OnNPCBuilded() override;

private:
    // Null when the townsperson or its route is missing: the walker then goes at once.
    NPCRoot* Make(GameNPC* npc, WaypointTemplate* route);
    Routine Visited();
    Routine Home();

    GameBlock* from = nullptr;
    GameBlock* to = nullptr;
    Handle<NPCRoot> npcRoot;
    int state = 0;
    bool inited = false;
};
