#pragma once

#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"

class GameShopItem;

// The offers of one tab, in display order.
class GameShopTable final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameShopTable>& schema);
    void Check(ContentCheck& check) const override;

    std::vector<GameShopItem*> Items;
};
