/*
 * Holds a whole number of units, and passes grants, charges and checks to the user manager under
 * the item's own ID. Divided and Multiplied serve both the amounts shown and the grants, so the
 * two always agree. Locked depends on the block that the item names, and only if the item asks for
 * that requirement.
 */
#pragma once

#include <optional>
#include <string>

#include "GameBuilder/items/IBaseItem.h"
#include "engine/base/Math.h"

class GameItem;

// A number of units of an ingredient.
class ResourceItem final : public IBaseItem {
public:
    ResourceItem(GameItem& item, int amount) : IBaseItem(item), amount(amount) {}

    std::string Name() const override { return item.entryDisplayName; }
    std::string TypeName() const override { return "Ingredient"; }
    bool Locked() const override;
    ItemValue User() const override;
    std::string Amount() const override { return std::to_string(amount); }
    std::string AmountDivide(float divisor) const override { return std::to_string(Divided(divisor)); }
    std::string AmountMultiple(float multiple) const override { return std::to_string(Multiplied(multiple)); }
    const IBaseItem& Get() const override;
    const IBaseItem& GetDivide(float divisor) const override;
    const IBaseItem& GetMultiple(float multiple) const override;
    bool Use() const override;
    bool IsEnough() const override;
    void Rooting(std::optional<Vec2> from = {}) const override;

private:
    int Divided(float divisor) const;
    int Multiplied(float multiple) const;
    const IBaseItem& Grant(int granted) const;

    int amount = 0;
};
