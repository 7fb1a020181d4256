#pragma once

#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "engine/base/Math.h"

class GameBlock;
class GameCar;
class GameNPC;
class GameRewardTable;
class WaypointTemplate;

// A run of the station's bus. There is one run at a time.
class GameStation final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameStation>& schema);
    void Check(ContentCheck& check) const override;

    // Its requirement block is owned.
    bool Unlocked() const;
    void Init() {}
    void Reset() {}
    void StartStation();
    void CompleteStation();
    // Ends the run and grants its rewards, doubled for an ad. They fly from a point of the screen.
    void GetReward(Vec2 rootingPosition, bool isAd);

    int Time = 0;  // Seconds.
    GameCar* Car = nullptr;
    WaypointTemplate* CarWaypointTemplate = nullptr;  // Passengers step out at its check point.
    std::vector<GameNPC*> CarDropNPCs;
    WaypointTemplate* NPCWaypointTemplate = nullptr;
    GameRewardTable* RewardTable = nullptr;
    GameBlock* RequirementBlock = nullptr;
};
