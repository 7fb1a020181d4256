#pragma once

#include <optional>
#include <string>

#include "GameBuilder/items/IBaseItem.h"
#include "engine/base/Math.h"

class GameItem;

// Turns an item and an amount into something that can be shown, granted and charged.
namespace GameItemManager {

// Throws for a null item.
ItemValue Parse(GameItem* item, const std::string& amount = {});
// Flies the item's icons to the display, from a point of the screen if one is given.
void Rooting(GameItem* item, std::optional<Vec2> from = {});

}  // namespace GameItemManager
