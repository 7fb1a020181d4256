#pragma once

#include <memory>
#include <optional>
#include <string>

#include "GameBuilder/items/GameItem.h"
#include "engine/base/Math.h"

class Sprite;

class IBaseItem;
// An item with an amount. It never changes, so it is copied freely.
using ItemValue = std::shared_ptr<const IBaseItem>;

// A reward or a price of any kind. The operations that grant return the item, so that a flight can follow.
class IBaseItem {
public:
    virtual ~IBaseItem() = default;

    GameItem& Item() const { return item; }
    GameItem::ItemType Type() const { return item.Type; }
    Sprite* Icon() const { return item.entryIcon; }
    // Both are terms.
    virtual std::string Name() const = 0;
    virtual std::string TypeName() const = 0;
    virtual bool Locked() const { return false; }
    // What the player has of it.
    virtual ItemValue User() const = 0;

    // What Get would grant now.
    virtual std::string Amount() const = 0;
    virtual std::string AmountDivide(float divisor) const;
    virtual std::string AmountMultiple(float multiple) const;
    virtual std::string PrintAmount() const { return Amount(); }

    virtual const IBaseItem& Get() const = 0;
    virtual const IBaseItem& GetDivide(float divisor) const = 0;
    virtual const IBaseItem& GetMultiple(float multiple) const = 0;
    // Charges it, if the player has enough.
    virtual bool Use() const = 0;
    virtual bool IsEnough() const = 0;

    // Flies its icons to the display, from a point of the screen if one is given. It grants nothing.
    virtual void Rooting(std::optional<Vec2> from = {}) const = 0;

protected:
    explicit IBaseItem(GameItem& item) : item(item) {}

    GameItem& item;
};
