/*
 * Lists items with amounts, which NormalItem::Get grants row by row for a box, each through
 * GameItemManager::Parse and by its own kind.
 */
#pragma once

#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"

class GameItem;

// Rewards that are granted together.
class GameRewardTable final : public GameBuilderDatabaseEntry {
public:
    struct RewardItemData {
        static void Describe(Schema<RewardItemData>& schema);

        GameItem* Item = nullptr;
        std::string Amount;
    };

    static void Describe(Schema<GameRewardTable>& schema);
    void Check(ContentCheck& check) const override;

    std::vector<RewardItemData> Rewards;
};
