#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "engine/base/Event.h"

// What the town makes while the game is closed.
class GameBuilderOfflineRewardSettings final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameBuilderOfflineRewardSettings>& schema);

    Event<> OnOfflineRewardGetRewarded;
};
