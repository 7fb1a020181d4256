#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "engine/base/Event.h"

// The special mission: sell so many of one product.
class GameBuilderSpecialMissionSettings final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameBuilderSpecialMissionSettings>& schema);

    // Binds the mission to the progress now loaded.
    void Init() {}

    Event<> OnSpecialMissionCompleted;
};
