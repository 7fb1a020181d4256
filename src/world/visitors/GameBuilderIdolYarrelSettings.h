#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "engine/base/Event.h"

// The blessing that raises sale prices for a while.
class GameBuilderIdolYarrelSettings final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameBuilderIdolYarrelSettings>& schema);
};
