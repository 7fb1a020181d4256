/*
 * Keeps a currency amount as text and passes grants, charges and checks to the user manager's
 * wallet. The three grants all end in Grant, and Amount first turns the seconds of a production
 * item into currency. The GameItem is held by reference, so it must outlive this value.
 */
#pragma once

#include <optional>
#include <string>

#include "GameBuilder/items/IBaseItem.h"
#include "engine/base/Math.h"

class GameItem;

// An amount of a currency, or a number of seconds of its production.
class CurrencyItem final : public IBaseItem {
public:
    CurrencyItem(GameItem& item, std::string amount) : IBaseItem(item), amount(std::move(amount)) {}

    std::string Name() const override;
    std::string TypeName() const override { return "Currency"; }
    ItemValue User() const override;
    std::string Amount() const override;
    std::string PrintAmount() const override;
    const IBaseItem& Get() const override;
    const IBaseItem& GetDivide(float divisor) const override;
    const IBaseItem& GetMultiple(float multiple) const override;
    bool Use() const override;
    bool IsEnough() const override;
    void Rooting(std::optional<Vec2> from = {}) const override;

private:
    const IBaseItem& Grant(const std::string& granted) const;

    // May be empty, which counts as zero when it is granted or charged.
    std::string amount;
};
