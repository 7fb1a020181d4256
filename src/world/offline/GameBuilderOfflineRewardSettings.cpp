/*
 * Keeps the account of time away and turns it into the reward. AddOfflineTime takes in a span,
 * adds it to the total in the user's progress and raises OnOfflineRewardShown when enough is
 * there; PrintRewardAmount reads that total, and GetReward empties it and pays it out. The entry
 * itself holds only the limits and the item.
 */
#include "world/offline/GameBuilderOfflineRewardSettings.h"

#include <algorithm>
#include <cstdint>

#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/templates/AdUnitTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "core/numbers/CustomValueManager.h"
#include "core/time/DateTime.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/scene/Template.h"
#include "world/offline/OfflineRewardChecker.h"

void GameBuilderOfflineRewardSettings::Describe(Schema<GameBuilderOfflineRewardSettings>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Required("CheckerPrefab", &GameBuilderOfflineRewardSettings::CheckerPrefab);
    schema.Field("OfflineRewardTimeMin", &GameBuilderOfflineRewardSettings::OfflineRewardTimeMin);
    schema.Field("OfflineRewardTimeMax", &GameBuilderOfflineRewardSettings::OfflineRewardTimeMax);
    schema.Required("AdUnitTemplate", &GameBuilderOfflineRewardSettings::AdUnitTemplate);
    schema.Required("RewardItem", &GameBuilderOfflineRewardSettings::RewardItem);
}

void GameBuilderOfflineRewardSettings::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    check.Require(OfflineRewardTimeMax >= 0, "OfflineRewardTimeMax", "it must not be negative");
    // A minimum of 0 would also make the reward due with nothing collected.
    check.Require(OfflineRewardTimeMin >= 60, "OfflineRewardTimeMin",
                  "time away is counted in whole minutes, so less than 60 would offer nothing");
    if (RewardItem) {
        check.Require(RewardItem->Type != GameItem::ItemType::Skin && RewardItem->Type != GameItem::ItemType::Box,
                      "RewardItem",
                      "a skin or a box would give nothing, as the reward is halved or counted in seconds");
    }
}

Component& GameBuilderOfflineRewardSettings::AddChecker(Object& parent) {
    OfflineRewardChecker& checker = CheckerPrefab->Instantiate(&parent).Require<OfflineRewardChecker>();
    // Init counts the time away at once, so the reward may be announced before this returns;
    // whoever wants to hear it subscribes earlier.
    checker.Init();
    return checker;
}

int GameBuilderOfflineRewardSettings::TotalOfflineRewardTime() const {
    return UserManager::Instance->s.totalOfflineRewardTime;
}

void GameBuilderOfflineRewardSettings::AddOfflineTime(TimeSpan span) {
    // Worked out in 64 bits, so that a long absence or a stored total near the top cannot overflow before the clamp.
    const std::int64_t minutes = span.ticks / TimeSpan::ticksPerMinute;
    // 150 seconds away add 120; the part of a minute is dropped. A negative span takes from the
    // total, which stops at 0.
    const std::int64_t total = std::int64_t{TotalOfflineRewardTime()} + minutes * 60;
    // std::clamp needs an upper bound no lower than the lower one, so a negative cap counts as 0.
    UserManager::Instance->SetTotalOfflineRewardTime(
        static_cast<int>(std::clamp<std::int64_t>(total, 0, std::max(OfflineRewardTimeMax, 0))));
    // Raised at every call while the total is at the minimum or above, even if this span added
    // nothing.
    if (ShowOfflineReward()) OnOfflineRewardShown.Raise();
}

std::string GameBuilderOfflineRewardSettings::PrintRewardAmount() const {
    const ItemValue reward = GameItemManager::Parse(RewardItem, std::to_string(TotalOfflineRewardTime()));
    return CustomValueManager::Instance->Parse(reward->AmountDivide(2));
}

void GameBuilderOfflineRewardSettings::GetReward(bool isAd, Vec2 position) {
    const std::string amount = std::to_string(TotalOfflineRewardTime());
    // Emptied after the amount is read and before it is paid, so a claim made during the payout
    // finds 0.
    UserManager::Instance->SetTotalOfflineRewardTime(0);
    const ItemValue reward = GameItemManager::Parse(RewardItem, amount);
    // With 600 seconds collected, an ad pays 600 of the item and a plain claim 300.
    if (isAd) {
        reward->Get();
    } else {
        reward->GetDivide(2);
    }
    GameItemManager::Rooting(RewardItem, position);
    OnOfflineRewardGetRewarded.Raise();
}
