#pragma once

#include "world/npc/NPCRoot.h"
#include "world/people/WorldNPCManager.h"

class GameBreakPoint;

// A room character's rest: it walks from its room's block to a break point, stays a while and walks back.
class RoomWorldNPC final : public Component, public INPCListener {
public:
    void Init(GameBreakPoint& breakPoint, WorldNPCManager::RoomWorldNPCData& roomWorldNPC);

    // 1 on the way to the break point, 2 on the way back.
    int State() const { return state; }
    NPCRoot* Root() const { return npcRoot; }
    // Forgets the townsperson; the walker may then go.
    bool IsGoalDestroy();

    // A break point's route has no check point to stop at; one that had would keep its walker there.
    void OnNPCWait() override {}
    void OnNPCGoal() override;
    void OnNPCBuilded() override {}

private:
    Routine Rest();
    Routine Return();

    Handle<NPCRoot> npcRoot;
    GameBreakPoint* breakPoint = nullptr;
    WorldNPCManager::RoomWorldNPCData* roomWorldNPC = nullptr;
    int state = 0;
};
