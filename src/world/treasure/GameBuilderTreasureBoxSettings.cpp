/*
 * Answers which treasure boxes are still available, counts their use and hands out their contents.
 * What has been used is kept in UserManager's record, read through a cache that Init and Reset
 * clear, while the limits, price and tables are configured content. Using a box and opening it are
 * separate steps: UseFree or UseAdCount records the use, and GetReward draws and grants without
 * looking at either.
 */
#include "world/treasure/GameBuilderTreasureBoxSettings.h"

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/ContentRules.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/templates/AdUnitTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "core/events/GameEvents.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"

void GameBuilderTreasureBoxSettings::Describe(Schema<GameBuilderTreasureBoxSettings>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Required("RequirementBlock", &GameBuilderTreasureBoxSettings::RequirementBlock);
    schema.Field("AdDelay", &GameBuilderTreasureBoxSettings::AdDelay);
    schema.Field("AdCount", &GameBuilderTreasureBoxSettings::AdCount);
    schema.Required("AdUnitTemplate", &GameBuilderTreasureBoxSettings::AdUnitTemplate);
    schema.Required("PayPriceItem", &GameBuilderTreasureBoxSettings::PayPriceItem);
    schema.Required("PayPriceAmount", &GameBuilderTreasureBoxSettings::PayPriceAmount);
    schema.Required("FreeBoxTable", &GameBuilderTreasureBoxSettings::FreeBoxTable);
    schema.Required("AdBoxTable", &GameBuilderTreasureBoxSettings::AdBoxTable);
    schema.Required("PayBoxTable", &GameBuilderTreasureBoxSettings::PayBoxTable);
}

// An AdCount of 0 passes and simply means that no ad box is ever offered.
void GameBuilderTreasureBoxSettings::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    check.Require(AdCount >= 0, "AdCount", "it must not be below 0");
    ContentRules::Cost(check, "PayPriceItem", PayPriceItem, PayPriceAmount);
}

// The lambda tells the cache where to fetch the record when it holds none, so UserManager must
// exist by then.
const TreasureBoxEntry& GameBuilderTreasureBoxSettings::Entry() const {
    return *entry.Get([] { return &UserManager::Instance->GetTreasureBox(); });
}

// RequirementBlock is read without a null test; the schema lists it as Required.
bool GameBuilderTreasureBoxSettings::Unlocked() const {
    return RequirementBlock->HasEntry();
}

bool GameBuilderTreasureBoxSettings::IsFree() const {
    return !Entry().useFree;
}

// Can fall below 0: with AdCount at 3 and a saved adCount of 5 it gives -2. Callers should
// therefore test for more than 0, not for a difference from 0.
int GameBuilderTreasureBoxSettings::RemainAdCount() const {
    return AdCount - Entry().adCount;
}

// Records the use without asking whether the free box is still there, so the caller checks IsFree
// first.
void GameBuilderTreasureBoxSettings::UseFree() {
    UserManager::Instance->UseTreasureBoxFree();
}

// The allowance is tested before anything is counted, so a false result leaves the record as it
// was.
bool GameBuilderTreasureBoxSettings::UseAdCount() {
    if (RemainAdCount() <= 0) return false;
    UserManager::Instance->UseTreasureBoxAdCount();
    return true;
}

const GameBoxTable::BoxTableItemData* GameBuilderTreasureBoxSettings::PickFreeReward() const {
    return FreeBoxTable->Pick();
}

const GameBoxTable::BoxTableItemData* GameBuilderTreasureBoxSettings::PickAdReward() const {
    return AdBoxTable->Pick();
}

const GameBoxTable::BoxTableItemData* GameBuilderTreasureBoxSettings::PickPayReward() const {
    return PayBoxTable->Pick();
}

// Draws first, grants second, announces last. The rows are copied out of the tables, so the
// returned list does not depend on the pointers from Pick. A Pay box whose second draw finds
// nothing returns two rows, not three.
std::vector<GameBoxTable::BoxTableItemData> GameBuilderTreasureBoxSettings::GetReward(int type) {
    std::vector<GameBoxTable::BoxTableItemData> picks;
    const auto draw = [&](const GameBoxTable::BoxTableItemData* pick) {
        if (pick) picks.push_back(*pick);
    };
    switch (type) {
        case Pay:
            for (int i = 0; i < 3; ++i) draw(PickPayReward());
            break;
        case Ad: draw(PickAdReward()); break;
        case Free: draw(PickFreeReward()); break;
        // An unknown type draws nothing, yet both events below still go out and the list comes
        // back empty.
        default: break;
    }
    // Every draw is finished before the first grant, so what one reward changes cannot influence
    // another draw of the same box.
    for (const GameBoxTable::BoxTableItemData& pick : picks) GameItemManager::Parse(pick.Item, pick.Amount)->Get();
    // Listeners run after the grants and can already count on the new amounts.
    GameEvents::TreasureBoxOpen(type);
    OnTreasureBoxOpend.Raise();
    return picks;
}
