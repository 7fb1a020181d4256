#pragma once

#include <optional>
#include <string>

#include "GameBuilder/items/IBaseItem.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

class GameItem;

// Turns an item and an amount into something that can be shown, granted and charged.
namespace GameItemManager {

// Throws for a null item.
ItemValue Parse(GameItem* item, const std::string& amount = {});
// Flies the item's icons to the display, from a point of the screen if one is given.
void Rooting(GameItem* item, std::optional<Vec2> from = {});

// A flight that an item value asks for: a currency's icons to its counter, or a content item's own icon.
struct RootingRequest {
    int id = 0;  // Of the currency, or of the item with `useItemImage`.
    bool useItemImage = false;
    std::optional<Vec2> from;  // A point of the screen; else the flight view's own place.
};
// The interface's flight manager plays it, while there is one.
inline Event<const RootingRequest&> OnRooting;

}  // namespace GameItemManager
