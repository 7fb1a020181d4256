/*
 * Describes one station in content, validates it, and passes the steps of a run on to UserManager.
 * The object itself keeps no progress: starting, completing and ending are calls on that manager,
 * so the fields stay plain definition data. A run is started with the moment it will be over, and
 * GetReward ends it before paying out the reward table.
 */
#include "GameBuilder/station/GameStation.h"

#include <fmt/core.h>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/ContentRules.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/items/GameRewardTable.h"
#include "GameBuilder/people/GameCar.h"
#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/templates/WaypointTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "core/time/TimeManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"

void GameStation::Describe(Schema<GameStation>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Required("Time", &GameStation::Time);
    schema.Field("Car", &GameStation::Car);
    schema.Field("CarWaypointTemplate", &GameStation::CarWaypointTemplate);
    schema.Field("CarDropNPCs", &GameStation::CarDropNPCs);
    schema.Field("NPCWaypointTemplate", &GameStation::NPCWaypointTemplate);
    schema.Required("RewardTable", &GameStation::RewardTable);
    schema.Required("RequirementBlock", &GameStation::RequirementBlock);
}

void GameStation::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    check.Require(Time >= 0, "Time", "it must not be negative");
    ContentRules::NoNulls(check, "CarDropNPCs", CarDropNPCs);
    // The row checks need a table to walk, so a station without one stops here.
    if (!RewardTable) return;
    for (std::size_t i = 0; i < RewardTable->Rewards.size(); ++i) {
        const GameRewardTable::RewardItemData& row = RewardTable->Rewards[i];
        ContentRules::ScaledReward(check, fmt::format("RewardTable.Rewards[{}].Item", i), row.Item, row.Amount);
    }
}

bool GameStation::Unlocked() const {
    return RequirementBlock->HasEntry();
}

void GameStation::StartStation() {
    // The run is given its finishing moment, not a countdown: with Time 90, a start at 12:00:00
    // passes the stamp of 12:01:30.
    UserManager::Instance->StartStation(ID, TimeManager::Now().AddSeconds(Time).ToStamp());
}

void GameStation::CompleteStation() {
    UserManager::Instance->CompleteStation();
}

void GameStation::GetReward(Vec2 rootingPosition, bool isAd) {
    // Comes before the loop, so the run ends even when the table has no rows.
    UserManager::Instance->EndStation();
    for (const GameRewardTable::RewardItemData& row : RewardTable->Rewards) {
        const ItemValue reward = GameItemManager::Parse(row.Item, row.Amount);
        if (isAd) {
            // The doubled grant replaces the plain one, so a row is granted once either way.
            reward->GetMultiple(2);
        } else {
            reward->Get();
        }
        GameItemManager::Rooting(row.Item, rootingPosition);
    }
}
