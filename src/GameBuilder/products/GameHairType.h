#pragma once

#include "GameBuilder/templates/GameTabType.h"

class GameBuilderHairSettings;

// A tab of the product list.
class GameHairType final : public GameTabType {
public:
    static void Describe(Schema<GameHairType>& schema);

    GameBuilderHairSettings* HairSettings = nullptr;
};
