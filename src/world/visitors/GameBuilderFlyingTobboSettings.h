#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "engine/base/Event.h"

// The flying visitor that drops rewards.
class GameBuilderFlyingTobboSettings final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameBuilderFlyingTobboSettings>& schema);

    Event<> OnFlyingTobboGetRewarded;  // It has dropped them all.
};
