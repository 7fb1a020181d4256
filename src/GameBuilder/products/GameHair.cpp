/*
 * Works out a product's prices and stat values, and announces when it is upgraded, produced or
 * sold. The getters compute their text on first reading and keep it, with an empty string meaning
 * that it is not known yet. Reset() drops all of it at once and must follow a change of level, or
 * the old numbers stay. Init() has to run before the kept values can be relied on, since it ties
 * Reset() to the sale stat and the requirement block. Upgrade() hands the request to the user
 * manager, and Upgraded() is the step that refreshes the values and tells the listeners.
 */
#include "GameBuilder/products/GameHair.h"

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/ContentRules.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/products/GameHairType.h"
#include "GameBuilder/stats/GameLevel.h"
#include "GameBuilder/stats/GameStat.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "core/numbers/CustomValueManager.h"
#include "core/numbers/PrintBigInteger.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"

void GameHair::HairProduceData::Describe(Schema<HairProduceData>& schema) {
    schema.Required("Currency", &HairProduceData::Currency);
    schema.Required("Stat", &HairProduceData::Stat);
}

void GameHair::HairUpgradeData::Describe(Schema<HairUpgradeData>& schema) {
    schema.Required("Stat", &HairUpgradeData::Stat);
    schema.Required("StatLevel", &HairUpgradeData::StatLevel);
    schema.Required("CostCurrency", &HairUpgradeData::CostCurrency);
    schema.Required("CostLevel", &HairUpgradeData::CostLevel);
}

void GameHair::Describe(Schema<GameHair>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("GameHairType", &GameHair::GameHairType);
    schema.Required("HairProduce", &GameHair::HairProduce);
    schema.Required("HairUpgrade", &GameHair::HairUpgrade);
    schema.Field("IconTemplate", &GameHair::IconTemplate);
    schema.Field("RequirementBlock", &GameHair::RequirementBlock);
}

void GameHair::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    // Reset() runs when the sale stat changes and itself announces a change of the upgrade stat.
    // One stat in both roles would set off Reset() from within Reset().
    check.Require(HairProduce.Stat != HairUpgrade.Stat, "HairUpgrade.Stat", "it must differ from HairProduce.Stat");
}

const HairEntry& GameHair::Entry() const {
    return *entry.Get([this] { return &UserManager::Instance->GetHair(ID); });
}

bool GameHair::HasEntry() const {
    // A product without a requirement block counts as not owned, so Upgradable() is false for it
    // too.
    return RequirementBlock && RequirementBlock->HasEntry();
}

bool GameHair::IsMaxLevel() const {
    // A saved level above the limit also counts as the last: with a MaxLevel of 10, both 10 and 12
    // stop here.
    return Entry().level >= HairUpgrade.StatLevel->MaxLevel;
}

bool GameHair::Upgradable() const {
    // The order matters: the currency is tested before its ID is read, and no cost is worked out
    // for a product at its last level.
    return HasEntry() && !IsMaxLevel() && HairUpgrade.CostCurrency &&
           UserManager::Instance->IsEnoughCurrency(HairUpgrade.CostCurrency->ID, UpgradeCost());
}

std::string GameHair::UpgradeCost() const {
    // The cost is looked up by the present level: at level 3, Leveling(3) is the price of reaching
    // level 4.
    if (upgradeCost.empty()) upgradeCost = HairUpgrade.CostLevel->Leveling(Entry().level);
    return upgradeCost;
}

std::string GameHair::StatValue() const {
    if (statValue.empty()) statValue = HairUpgrade.StatLevel->Leveling(Entry().level);
    return statValue;
}

std::string GameHair::NextStatValue() const {
    // Nothing caps the level here, so a caller asks IsMaxLevel() first if it wants to show only
    // levels that can be reached.
    if (nextStatValue.empty()) nextStatValue = HairUpgrade.StatLevel->Leveling(Entry().level + 1);
    return nextStatValue;
}

std::string GameHair::SellPrice() const {
    if (sellPrice.empty()) {
        sellPrice = PrintBigInteger::MultipleByPercent(HairProduce.Stat->TotalValue(), HairUpgrade.Stat->TotalValue());
    }
    return sellPrice;
}

std::string GameHair::PrintSellPrice() const {
    // Built from the kept price, so the two must be cleared together.
    if (printSellPrice.empty()) printSellPrice = CustomValueManager::Instance->Parse(SellPrice());
    return printSellPrice;
}

void GameHair::Init() {
    // The upgrade stat is not listened to, because Reset() is what announces its changes.
    HairProduce.Stat->OnStatChanged.Subscribe(this, &GameHair::Reset);
    if (RequirementBlock) RequirementBlock->OnBlockAdded.Subscribe(this, &GameHair::BlockAdded);
    Reset();
}

void GameHair::Reset() {
    entry.Forget();
    statValue.clear();
    nextStatValue.clear();
    sellPrice.clear();
    printSellPrice.clear();
    upgradeCost.clear();
    // This comes last, so that listeners who read the product again find empty caches and get new
    // values.
    HairUpgrade.Stat->Changed();
}

void GameHair::Upgrade() {
    UserManager::Instance->UpgradeHair(ID);
}

void GameHair::Upgraded() {
    // Resetting before the event lets its listeners read the cost and stat values of the new
    // level.
    Reset();
    OnHairUpgraded.Raise(*this);
}

void GameHair::Produce(Vec3 from) {
    // The hair stand (HairManager) hears this first: it makes room on the full shelf, records the unit at today's
    // price and sends its row flying in. Only then does the product's own news go out, which the hair stand settings
    // relay to the offline reward's checker and the tutorial.
    OnHairStandProduce.Raise(*this, from);
    OnHairProduced.Raise(*this);
}

void GameHair::Sold() {
    // The special mission hears it here; the quests and the tutorial hear it as the hair stand settings' OnHairSold.
    OnHairSold.Raise(*this);
}
