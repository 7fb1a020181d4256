#pragma once

#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"

class GameItem;

// Rewards of which one is drawn.
class GameBoxTable final : public GameBuilderDatabaseEntry {
public:
    struct BoxTableItemData {
        static void Describe(Schema<BoxTableItemData>& schema);

        GameItem* Item = nullptr;
        std::string Amount;
        float Percent = 0;  // Plays no part in the draw.
    };

    static void Describe(Schema<GameBoxTable>& schema);
    void Check(ContentCheck& check) const override;

    // Any row whose item is not locked, all equally likely. Null if there is none: then grant nothing.
    const BoxTableItemData* Pick() const;

    std::vector<BoxTableItemData> RandomOnceDatas;
};
