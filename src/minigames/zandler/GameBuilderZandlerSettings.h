#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "engine/base/Event.h"

// The rules of the whack-a-mole game.
class GameBuilderZandlerSettings final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameBuilderZandlerSettings>& schema);

    // Binds the game to the progress now loaded.
    void Init() {}

    Event<> OnZandlerStarted;  // A life was spent to play.
};
