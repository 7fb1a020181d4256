#pragma once

#include <string>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"

class AdUnitTemplate;
class GameBlock;
class GameCurrency;
class GameItem;
struct ShopItemEntry;

// The older form of an offer, bound to a row placed by hand. It shares the shop's saved records by ID: a purchase for
// currency records nothing, and an offer sold once a day keeps its mark until the daily reset.
class GameItemTest final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameItemTest>& schema);
    void Check(ContentCheck& check) const override;

    const ShopItemEntry& Entry() const;
    // Its requirement is met, or it has none.
    bool Unlock() const;
    // The translated requirement; empty without one.
    std::string NeedDescription() const;
    // With a limit, the count is below it; without one, it was never marked bought.
    bool Buyable() const;

    GameItem* Item = nullptr;
    std::string Amount;
    bool UseBonus = false;
    std::string BonusAmount;
    bool IsProduction = false;
    std::string ProductionTime;  // Shown as written.
    GameCurrency* CostCurrency = nullptr;
    std::string CostAmount;  // For an ad, the term of its button.
    bool IsAd = false;
    ::AdUnitTemplate* AdUnitTemplate = nullptr;
    bool IsDaily = false;
    bool IsBuyLimit = false;
    int BuyLimitCount = 0;
    bool UseDiscount = false;
    int DiscountPercent = 0;
    bool UseRequirementBlock = false;
    GameBlock* RequirementBlock = nullptr;
};
