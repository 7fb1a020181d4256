// The shop's offers and tabs.

#include <fmt/core.h>

#include <charconv>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/ContentRules.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/shop/GameItemTest.h"
#include "GameBuilder/shop/GameShopItem.h"
#include "GameBuilder/shop/GameShopTable.h"
#include "GameBuilder/templates/AdUnitTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "core/events/GameEvents.h"
#include "core/numbers/PrintBigInteger.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/text/Localization.h"
#include "services/ads/AdsManager.h"

void GameShopItem::Describe(Schema<GameShopItem>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("Type", &GameShopItem::Type);
    schema.Required("Item", &GameShopItem::Item);
    schema.Required("Amount", &GameShopItem::Amount);
    schema.Field("UseBonusText", &GameShopItem::UseBonusText);
    schema.Field("BonusAmountText", &GameShopItem::BonusAmountText);
    schema.Field("CostItem", &GameShopItem::CostItem);
    schema.Field("CostAmount", &GameShopItem::CostAmount);
    schema.Field("AdUnitTemplate", &GameShopItem::AdUnitTemplate);
    schema.Field("UseBuyLimit", &GameShopItem::UseBuyLimit);
    schema.Field("BuyLimitCount", &GameShopItem::BuyLimitCount);
    schema.Field("UseBuyLimitDailyReset", &GameShopItem::UseBuyLimitDailyReset);
    schema.Field("UseDiscount", &GameShopItem::UseDiscount);
    schema.Field("DiscountPercent", &GameShopItem::DiscountPercent);
    schema.Field("UseUnlockRequirementBlock", &GameShopItem::UseUnlockRequirementBlock);
    schema.Field("UnlockRequirementBlock", &GameShopItem::UnlockRequirementBlock);
}

void GameShopItem::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    ContentRules::Reward(check, "Item", Item, Amount);
    // Only Ad needs an ad unit. The other type, None, is paid with the cost item and so must have
    // a valid cost.
    if (Type == ShopItemType::Ad) {
        ContentRules::Needs(check, true, "AdUnitTemplate", AdUnitTemplate);
    } else {
        ContentRules::Cost(check, "CostItem", CostItem, CostAmount);
    }
    if (UseBuyLimit) check.Require(BuyLimitCount > 0, "BuyLimitCount", "it must be above 0");
    if (UseDiscount) {
        // The upper bound keeps the divisor in PrintOriginCostAmount above zero; a discount of 100
        // would divide by 0.
        check.Require(DiscountPercent >= 0 && DiscountPercent < 100, "DiscountPercent", "it must lie between 0 and 99");
    }
    ContentRules::Needs(check, UseUnlockRequirementBlock, "UnlockRequirementBlock", UnlockRequirementBlock);
}

// Read from the user data on each call, with no cache to drop after a purchase.
const ShopItemEntry& GameShopItem::Entry() const {
    return UserManager::Instance->GetShopItem(ID);
}

// An ad offer counts as payable without asking whether an ad is ready. The order also keeps the
// cost of an ad offer, which may be missing, from being parsed.
bool GameShopItem::Enabled() const {
    return Type == ShopItemType::Ad || GameItemManager::Parse(CostItem, CostAmount)->IsEnough();
}

bool GameShopItem::Purchased() const {
    return UseBuyLimit && Entry().amount >= BuyLimitCount;
}

// With a limit of 5 and 2 bought, 3 remain. Without a limit the result is 0, which does not mean
// sold out, so callers should look at UseBuyLimit or Purchased() too.
int GameShopItem::RemainBuyLimitCount() const {
    return UseBuyLimit ? BuyLimitCount - Entry().amount : 0;
}

bool GameShopItem::Unlock() const {
    return !UseUnlockRequirementBlock || UnlockRequirementBlock->HasEntry();
}

// The requirement is a block to own; its translated name fills TARGET in the translated sentence.
std::string GameShopItem::NeedDescription() const {
    if (!UseUnlockRequirementBlock) return {};
    return Localization::Translate("F_Need",
                                   {{"TARGET", Localization::Translate(UnlockRequirementBlock->entryDisplayName)}});
}

ItemValue GameShopItem::Reward() const {
    return GameItemManager::Parse(Item, Amount);
}

std::string GameShopItem::PrintAmount() const {
    return Reward()->PrintAmount();
}

// CostAmount is the price actually paid, with the discount already in it, so the earlier price is
// found by dividing. A cost of 80 at 20 percent off gives 80 / 0.8 = 100.
std::string GameShopItem::PrintOriginCostAmount() const {
    if (!UseDiscount) return CostAmount;
    return PrintBigInteger::Divide(CostAmount, static_cast<float>(100 - DiscountPercent) / 100.0f);
}

bool GameShopItem::UseProductionTimeText() const {
    return Item->IsProduction();
}

// Amount holds seconds. Only whole units of one kind are shown: 7200 gives "2h", 5400 gives "1h"
// and 1800 gives "30m". Text that does not start with a number leaves seconds at 0 and prints
// "0m".
std::string GameShopItem::ProductionTimeText() const {
    if (!UseProductionTimeText()) return {};
    long long seconds = 0;
    std::from_chars(Amount.data(), Amount.data() + Amount.size(), seconds);
    return seconds >= 3600 ? fmt::format("{}h", seconds / 3600) : fmt::format("{}m", seconds / 60);
}

bool GameShopItem::UseDetail() const {
    return Reward()->Type() == GameItem::ItemType::Box;
}

// Leaves silently when the offer cannot be paid or its limit is reached. Callers that care about
// the unlock requirement must test it beforehand.
void GameShopItem::Buy(Vec2 rootingPosition) {
    if (!Enabled() || Purchased()) return;
    if (Type == ShopItemType::Ad) {
        if (!AdsManager::Instance) return;
        // The reward waits for the callback, and any state other than Success grants nothing. The
        // callback keeps a bare pointer to this offer and its own copy of the position, so the
        // offer must still exist when the ad ends.
        AdsManager::Instance->Show(AdUnitTemplate->entryName, "5", [this, rootingPosition](AdCallbackState state) {
            if (state == AdCallbackState::Success) Grant(rootingPosition);
        });
        return;
    }
    // Enabled() only asked whether the cost is covered; this is where it is spent, and the reward
    // depends on the spending having succeeded.
    if (GameItemManager::Parse(CostItem, CostAmount)->Use()) Grant(rootingPosition);
}

// Shared by both ways of paying and reached only after payment, so it tests nothing itself. The
// purchase is recorded and the reward given before the events go out, so listeners that redraw the
// shop see the new count.
void GameShopItem::Grant(Vec2 rootingPosition) {
    UserManager::Instance->BuyShopItem(ID, 1);
    Reward()->Get();
    GameItemManager::Rooting(Item, rootingPosition);
    GameEvents::ShopItemPurchase(ID);
    GameEvents::ShopRefresh();
}

void GameShopTable::Describe(Schema<GameShopTable>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("Items", &GameShopTable::Items);
}

void GameShopTable::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    // Covers empty slots in the list; each offer's own fields are checked by its own Check.
    ContentRules::NoNulls(check, "Items", Items);
}

void GameItemTest::Describe(Schema<GameItemTest>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Required("Item", &GameItemTest::Item);
    schema.Required("Amount", &GameItemTest::Amount);
    schema.Field("UseBonus", &GameItemTest::UseBonus);
    schema.Field("BonusAmount", &GameItemTest::BonusAmount);
    schema.Field("IsProduction", &GameItemTest::IsProduction);
    schema.Field("ProductionTime", &GameItemTest::ProductionTime);
    schema.Field("CostCurrency", &GameItemTest::CostCurrency);
    schema.Field("CostAmount", &GameItemTest::CostAmount);
    schema.Field("IsAd", &GameItemTest::IsAd);
    schema.Field("AdUnitTemplate", &GameItemTest::AdUnitTemplate);
    schema.Field("IsDaily", &GameItemTest::IsDaily);
    schema.Field("IsBuyLimit", &GameItemTest::IsBuyLimit);
    schema.Field("BuyLimitCount", &GameItemTest::BuyLimitCount);
    schema.Field("UseDiscount", &GameItemTest::UseDiscount);
    schema.Field("DiscountPercent", &GameItemTest::DiscountPercent);
    schema.Field("UseRequirementBlock", &GameItemTest::UseRequirementBlock);
    schema.Field("RequirementBlock", &GameItemTest::RequirementBlock);
}

void GameItemTest::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    ContentRules::Reward(check, "Item", Item, Amount);
    // The payment is either an ad or a currency, and only the one in use has to be given.
    if (IsAd) {
        ContentRules::Needs(check, true, "AdUnitTemplate", AdUnitTemplate);
    } else {
        ContentRules::Needs(check, true, "CostCurrency", CostCurrency);
    }
    if (IsBuyLimit) check.Require(BuyLimitCount > 0, "BuyLimitCount", "it must be above 0");
    ContentRules::Needs(check, UseRequirementBlock, "RequirementBlock", RequirementBlock);
}

// Looks up the same kind of record as GameShopItem, by ID alone, so the two forms would share a
// record under an equal ID.
const ShopItemEntry& GameItemTest::Entry() const {
    return UserManager::Instance->GetShopItem(ID);
}

// The flag is tested first, because the block may be null when no requirement is used.
bool GameItemTest::Unlock() const {
    return !UseRequirementBlock || RequirementBlock->HasEntry();
}

std::string GameItemTest::NeedDescription() const {
    if (!UseRequirementBlock) return {};
    return Localization::Translate("F_Need", {{"TARGET", Localization::Translate(RequirementBlock->entryDisplayName)}});
}

// With a limit of 3, counts 0 to 2 can be bought and 3 cannot. Without a limit the count is
// ignored and the state decides, so an offer marked as bought stays closed until that mark is
// cleared.
bool GameItemTest::Buyable() const {
    if (IsBuyLimit) return Entry().amount < BuyLimitCount;
    return Entry().state == ShopItemEntry::neverBought;
}
