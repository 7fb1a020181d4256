#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "engine/base/Event.h"

// The present that visits the town.
class GameBuilderPimsyPresentSettings final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameBuilderPimsyPresentSettings>& schema);

    Event<> OnPimsyPresentGetRewarded;
};
