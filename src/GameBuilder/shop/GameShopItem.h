#pragma once

#include <string_view>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "GameBuilder/items/IBaseItem.h"
#include "engine/base/Math.h"

class AdUnitTemplate;
class GameBlock;
class GameItem;
struct ShopItemEntry;

// One offer of the shop.
class GameShopItem final : public GameBuilderDatabaseEntry {
public:
    // How it is paid: with the cost item, or by watching an ad.
    enum class ShopItemType { None, Ad = 2 };

    static void Describe(Schema<GameShopItem>& schema);
    void Check(ContentCheck& check) const override;

    const ShopItemEntry& Entry() const;
    // It can be paid.
    bool Enabled() const;
    // Its limit is reached.
    bool Purchased() const;
    int RemainBuyLimitCount() const;
    // Its requirement is met.
    bool Unlock() const;
    // The translated requirement; empty without one.
    std::string NeedDescription() const;

    ItemValue Reward() const;
    std::string PrintAmount() const;
    // The price before the discount.
    std::string PrintOriginCostAmount() const;
    bool UseProductionTimeText() const;
    // "2h" or "30m" for a reward given as production time; otherwise empty.
    std::string ProductionTimeText() const;
    // It is a box, whose contents can be looked at.
    bool UseDetail() const;

    // Pays, grants, and flies the reward from a point of the screen. It does not look at Unlock.
    void Buy(Vec2 rootingPosition);

    ShopItemType Type = ShopItemType::None;
    GameItem* Item = nullptr;
    std::string Amount;
    bool UseBonusText = false;
    std::string BonusAmountText;
    GameItem* CostItem = nullptr;
    std::string CostAmount;
    ::AdUnitTemplate* AdUnitTemplate = nullptr;
    bool UseBuyLimit = false;
    int BuyLimitCount = 0;
    bool UseBuyLimitDailyReset = false;
    bool UseDiscount = false;
    int DiscountPercent = 0;
    bool UseUnlockRequirementBlock = false;
    GameBlock* UnlockRequirementBlock = nullptr;

private:
    void Grant(Vec2 rootingPosition);
};

constexpr std::string_view EnumNames(GameShopItem::ShopItemType) {
    return "None Ad=2";
}
