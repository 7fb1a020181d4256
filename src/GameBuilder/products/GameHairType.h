#pragma once

#include "GameBuilder/templates/GameTabType.h"

// A tab of the product list.
class GameHairType final : public GameTabType {
public:
    static void Describe(Schema<GameHairType>& schema);

    // The hair stand's settings, which the hair stand's feature checks to be its own.
    GameBuilderDatabaseEntry* HairSettings = nullptr;
};
