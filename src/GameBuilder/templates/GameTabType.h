#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "GameBuilder/templates/RedDotType.h"
#include "engine/base/Math.h"

// Base of the type entries that give a list's tab its name, its look and its red dot.
class GameTabType : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameTabType>& schema);

    Sprite* TabNormal = nullptr;
    Sprite* TabSelected = nullptr;
    Vec2 TabNormalTextPosition;
    Vec2 TabSelectedTextPosition;
    RedDotType TabRedDotType = RedDotType::None;
    Vec2 TabRedDotPosition;
};
