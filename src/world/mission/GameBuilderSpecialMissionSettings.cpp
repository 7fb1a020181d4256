/*
 * Runs a repeating goal: sell a drawn product a drawn number of times for a reward. Init follows
 * every product's sales, SpecialMissionBehaviour lets them count by calling Show, and HairSold
 * moves the record on through UserManager. The entry pointer is only a view of that record, kept
 * until Reset. New missions are drawn lazily, when Entry is next asked.
 */
#include "world/mission/GameBuilderSpecialMissionSettings.h"

#include <vector>

#include "GameBuilder/database/ContentRules.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/user/UserManager.h"
#include "core/events/UnlockAlertEvents.h"
#include "core/numbers/CustomValueManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/base/Random.h"
#include "engine/text/Localization.h"

void GameBuilderSpecialMissionSettings::Describe(Schema<GameBuilderSpecialMissionSettings>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("MinCount", &GameBuilderSpecialMissionSettings::MinCount);
    schema.Field("MaxCount", &GameBuilderSpecialMissionSettings::MaxCount);
    schema.Required("RewardItem", &GameBuilderSpecialMissionSettings::RewardItem);
    schema.Field("RewardTime", &GameBuilderSpecialMissionSettings::RewardTime);
}

void GameBuilderSpecialMissionSettings::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    // This also keeps the range that Entry draws the count from from being empty.
    check.Require(MinCount >= 1 && MinCount <= MaxCount, "MinCount", "it must be at least 1 and at most MaxCount");
    ContentRules::Reward(check, "RewardItem", RewardItem, std::to_string(RewardTime));
}

void GameBuilderSpecialMissionSettings::Init() {
    // Hides the mission, so Init must run before the blocks call Show.
    Reset();
    for (GameHair* hair : GameDatabase::Instance->Hairs()) {
        // Removed before it is added, so a repeated Init still counts each sale once.
        hair->OnHairSold.Unsubscribe(this, &GameBuilderSpecialMissionSettings::HairSold);
        hair->OnHairSold.Subscribe(this, &GameBuilderSpecialMissionSettings::HairSold);
    }
}

void GameBuilderSpecialMissionSettings::Reset() {
    entry = nullptr;
    isShow = false;
}

const SpecialMissionEntry& GameBuilderSpecialMissionSettings::Entry() {
    if (!entry) entry = &UserManager::Instance->GetSpecialMission();
    // A mission whose product the content no longer has is drawn again, as a finished one is.
    if (entry->initialized && GameDatabase::Instance->Hairs().Find(entry->targetId)) return *entry;
    std::vector<int> owned;
    for (const GameHair* hair : GameDatabase::Instance->Hairs()) {
        if (hair->HasEntry()) owned.push_back(hair->ID);
    }
    // With nothing owned the record goes back unchanged, so callers must check initialized.
    if (owned.empty()) return *entry;
    const int target = owned[Random::Range(0, static_cast<int>(owned.size()))];
    // The upper bound is exclusive: the defaults 3 and 5 give Range(3, 6), hence 3, 4 or 5.
    // Returning the kept pointer relies on the record being filled in place.
    UserManager::Instance->SetSpecialMission(target, Random::Range(MinCount, MaxCount + 1));
    return *entry;
}

GameHair* GameBuilderSpecialMissionSettings::Target() {
    const SpecialMissionEntry& mission = Entry();
    return mission.initialized ? GameDatabase::Instance->Hairs().Find(mission.targetId) : nullptr;
}

// Uses the same item and amount that HairSold pays out, so the two agree.
std::string GameBuilderSpecialMissionSettings::PrintRewardAmount() const {
    return CustomValueManager::Instance->Parse(
        GameItemManager::Parse(RewardItem, std::to_string(RewardTime))->Amount());
}

void GameBuilderSpecialMissionSettings::Show() {
    isShow = true;
    OnSpecialMissionShown.Raise();
}

void GameBuilderSpecialMissionSettings::HairSold(GameHair& hair) {
    if (!isShow) return;
    // This may draw a mission, and the present sale then counts if its product is the one drawn.
    const SpecialMissionEntry& mission = Entry();
    if (!mission.initialized || hair.ID != mission.targetId) return;
    UserManager::Instance->ProgressSpecialMission();
    OnSpecialMissionProgressed.Raise();
    if (mission.progress < mission.count) return;
    // Reached when progress equals count, such as the third sale of 3. Clearing comes before the
    // event, so a listener that asks Entry gets the next mission.
    UserManager::Instance->ClearSpecialMission();
    GameItemManager::Parse(RewardItem, std::to_string(RewardTime))->Get();
    OnSpecialMissionCompleted.Raise();
}

void SpecialMissionBehaviour::Describe(Schema<SpecialMissionBehaviour>& schema) {
    schema.Required("specialMissionSettings", &SpecialMissionBehaviour::specialMissionSettings);
}

void SpecialMissionBehaviour::Init(GameBlock&, bool isSkipBuild) {
    specialMissionSettings->Show();
    // The mission is shown either way, but the alert is only for a block built just now.
    if (!isSkipBuild) {
        UnlockAlertEvents::Show(specialMissionSettings->entryIcon,
                                Localization::Translate(specialMissionSettings->entryDisplayName));
    }
}
