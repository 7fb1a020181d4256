// The tables that carry items: rewards granted together, boxes of which one is drawn, and recipes.

#include <fmt/core.h>

#include "GameBuilder/database/ContentRules.h"
#include "GameBuilder/items/GameBoxTable.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/items/GameRecipe.h"
#include "GameBuilder/items/GameRewardTable.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/base/Random.h"

void GameRewardTable::RewardItemData::Describe(Schema<RewardItemData>& schema) {
    // Required because GameItemManager::Parse throws for a null item.
    schema.Required("Item", &RewardItemData::Item);
    schema.Field("Amount", &RewardItemData::Amount);
}

void GameRewardTable::Describe(Schema<GameRewardTable>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("Rewards", &GameRewardTable::Rewards);
}

void GameRewardTable::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    for (std::size_t i = 0; i < Rewards.size(); ++i) {
        // The index in the field name leads the content author to the row: Rewards[2].Item is the
        // third one.
        ContentRules::Reward(check, fmt::format("Rewards[{}].Item", i), Rewards[i].Item, Rewards[i].Amount);
    }
}

void GameBoxTable::BoxTableItemData::Describe(Schema<BoxTableItemData>& schema) {
    schema.Required("Item", &BoxTableItemData::Item);
    schema.Field("Amount", &BoxTableItemData::Amount);
    schema.Field("Percent", &BoxTableItemData::Percent);
}

void GameBoxTable::Describe(Schema<GameBoxTable>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("RandomOnceDatas", &GameBoxTable::RandomOnceDatas);
}

// Besides checking each row, this makes sure that Pick can find something whatever the player has
// unlocked. One row that can never be locked is enough.
void GameBoxTable::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    bool neverLocked = false;
    for (std::size_t i = 0; i < RandomOnceDatas.size(); ++i) {
        const BoxTableItemData& row = RandomOnceDatas[i];
        ContentRules::Reward(check, fmt::format("RandomOnceDatas[{}].Item", i), row.Item, row.Amount);
        // Only a resource with the unlock requirement can be locked, since the other kinds keep
        // IBaseItem::Locked, which returns false. A row without an item does not count.
        if (row.Item && !(row.Item->Type == GameItem::ItemType::Resource && row.Item->UseResourceUnlockRequirement)) {
            neverLocked = true;
        }
    }
    // An empty table fails here too, as the flag is then never set.
    check.Require(neverLocked, "RandomOnceDatas",
                  "a row must hold an item that is never locked, or a draw may find none");
}

// Gathers the open rows first and draws among those: of four rows with one locked, each of the
// other three has a chance of one third. The result points into RandomOnceDatas, so it is good
// only while that vector is unchanged.
const GameBoxTable::BoxTableItemData* GameBoxTable::Pick() const {
    std::vector<const BoxTableItemData*> open;
    for (const BoxTableItemData& row : RandomOnceDatas) {
        // Parse needs no amount here, because only the lock is asked about. The lock is read on
        // each draw, so a row joins once its block has an entry.
        if (!GameItemManager::Parse(row.Item)->Locked()) open.push_back(&row);
    }
    if (open.empty()) return nullptr;
    return open[Random::Range(0, static_cast<int>(open.size()))];
}

void GameRecipe::Describe(Schema<GameRecipe>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Required("Body", &GameRecipe::Body);
    schema.Required("Top", &GameRecipe::Top);
    schema.Required("ResultItem", &GameRecipe::ResultItem);
    schema.Required("ResultAmount", &GameRecipe::ResultAmount);
}

void GameRecipe::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    // A missing item is passed over here, as Describe already marks the field as required. The
    // slot is compared only for a resource, so an item of the wrong type gets one message and not
    // two.
    const auto ingredient = [&](const char* field, const GameItem* item, GameItem::ItemResourceType slot) {
        if (item && check.Require(item->Type == GameItem::ItemType::Resource, field, "it must be an ingredient")) {
            check.Require(item->ResourceType == slot, field, "it is an ingredient of the other slot");
        }
    };
    ingredient("Body", Body, GameItem::ItemResourceType::Body);
    ingredient("Top", Top, GameItem::ItemResourceType::Top);
    ContentRules::Reward(check, "ResultItem", ResultItem, ResultAmount);
}
