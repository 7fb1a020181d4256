#pragma once

#include <memory>
#include <optional>
#include <string>

#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/items/IBaseItem.h"
#include "engine/base/Math.h"

// A skin or a box. It costs nothing as a price, and a divided or multiplied grant gives nothing.
class NormalItem final : public IBaseItem {
public:
    NormalItem(GameItem& item, std::string amount) : IBaseItem(item), amount(std::move(amount)) {}

    std::string Name() const override;
    std::string TypeName() const override;
    ItemValue User() const override { return std::make_shared<NormalItem>(*this); }
    std::string Amount() const override { return amount; }
    const IBaseItem& Get() const override;
    const IBaseItem& GetDivide(float) const override { return *this; }
    const IBaseItem& GetMultiple(float) const override { return *this; }
    bool Use() const override { return true; }
    bool IsEnough() const override { return true; }
    void Rooting(std::optional<Vec2> from = {}) const override;

private:
    std::string amount;
};
