#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "engine/base/Event.h"

// The rules of the dice-board game.
class GameBuilderMonopolySettings final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameBuilderMonopolySettings>& schema);

    // Binds the game to the progress now loaded.
    void Init() {}
};
