/*
 * Binds items to the slots of a recipe, where Check wants each ingredient's ResourceType to match
 * its slot.
 */
#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"

class GameItem;

// Two ingredients and what they make.
class GameRecipe final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameRecipe>& schema);
    void Check(ContentCheck& check) const override;

    GameItem* Body = nullptr;
    GameItem* Top = nullptr;
    GameItem* ResultItem = nullptr;
    std::string ResultAmount;
};
