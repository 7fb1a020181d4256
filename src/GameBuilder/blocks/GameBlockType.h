#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "GameBuilder/templates/RedDotType.h"

// A tab of the block list.
class GameBlockType final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameBlockType>& schema);

    ::RedDotType RedDotType = ::RedDotType::None;
};
