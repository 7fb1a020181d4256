// The three kinds of item value, and the manager that makes them.

#include <cmath>
#include <memory>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/CurrencyItem.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/items/GameRewardTable.h"
#include "GameBuilder/items/NormalItem.h"
#include "GameBuilder/items/ResourceItem.h"
#include "GameBuilder/people/GameSkin.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/products/GameProduction.h"
#include "GameBuilder/stats/GameStat.h"
#include "GameBuilder/user/Saturate.h"
#include "GameBuilder/user/UserManager.h"
#include "core/numbers/CustomValueManager.h"
#include "core/numbers/PrintBigInteger.h"

namespace {

// An amount may be left empty, as Parse's default argument does, and then counts as zero.
std::string OrZero(const std::string& amount) {
    return amount.empty() ? "0" : amount;
}

}  // namespace

// ---- Any kind

std::string IBaseItem::AmountDivide(float divisor) const {
    // Works on the text of Amount(), so the result is not bound to the range of an int.
    // CurrencyItem::GetDivide grants this same figure, which keeps the shown and the paid amount
    // equal.
    return PrintBigInteger::Divide(Amount(), divisor);
}

std::string IBaseItem::AmountMultiple(float multiple) const {
    return PrintBigInteger::Multiple(OrZero(Amount()), multiple);
}

// ---- Currency

std::string CurrencyItem::Name() const {
    return item.Currency->entryDisplayName;
}

// A snapshot: the wallet's amount is copied into a new value, which does not follow later changes.
ItemValue CurrencyItem::User() const {
    return std::make_shared<CurrencyItem>(item, UserManager::Instance->GetCurrency(item.Currency->ID).amount);
}

// An ordinary currency returns its stored text. Otherwise each matching production adds the
// average value of its fitting products times the whole cycles in the given time. For example, 100
// seconds at a ProductionTime of 30 are 3 cycles, and products worth 10 and 20 average 15, so 45
// is added. The sum is worked out on each call, so it moves with the stats and hairs behind it.
std::string CurrencyItem::Amount() const {
    if (!item.IsProduction()) return amount;
    // So many seconds of what the town makes of this currency, production by production.
    const float seconds = amount.empty() ? 0 : std::stof(amount);
    const GameStat* perSecond = item.Currency->ProductionPerSecStat;
    std::vector<std::string> shares;
    for (const GameProduction* production : GameDatabase::Instance->Productions()) {
        // Productions match by the ID of their stat. If the currency names no stat, none match and
        // the list of shares stays empty.
        if (!perSecond || !production->PerSecStat || production->PerSecStat->ID != perSecond->ID) continue;
        std::vector<std::string> values;
        for (const GameProduction::ProductionProductData& row : production->Products) {
            if (row.Type == ProductionType::Currency && row.Currency == item.Currency) {
                values.push_back(production->BaseStat->TotalValue());
            } else if (row.Type == ProductionType::Hair && row.Hair->HasEntry() &&
                       row.Hair->HairProduce.Currency == item.Currency) {
                // A hair counts only once it has an entry, and only if it sells for this same
                // currency.
                values.push_back(row.Hair->SellPrice());
            }
        }
        // With no fitting product, the average below would divide by zero.
        if (values.empty()) continue;
        // An unfinished cycle earns nothing, so a time shorter than ProductionTime gives 0.
        const int cycles = Saturate(std::trunc(seconds / production->ProductionTime));
        const std::string share =
            PrintBigInteger::Divide(PrintBigInteger::Add(values), static_cast<float>(values.size()));
        shares.push_back(PrintBigInteger::Multiple(share, cycles));
    }
    return PrintBigInteger::Add(shares);
}

std::string CurrencyItem::PrintAmount() const {
    return item.IsProduction() ? CustomValueManager::Instance->Parse(Amount()) : amount;
}

// Shared by the three grants. The returned item still holds its own full amount, not the granted
// part, and the reference is good only while that item lives.
const IBaseItem& CurrencyItem::Grant(const std::string& granted) const {
    UserManager::Instance->AddCurrency(item.Currency->ID, granted);
    return *this;
}

const IBaseItem& CurrencyItem::Get() const {
    return Grant(OrZero(Amount()));
}

const IBaseItem& CurrencyItem::GetDivide(float divisor) const {
    return Grant(AmountDivide(divisor));
}

const IBaseItem& CurrencyItem::GetMultiple(float multiple) const {
    return Grant(AmountMultiple(multiple));
}

bool CurrencyItem::Use() const {
    return UserManager::Instance->UseCurrency(item.Currency->ID, OrZero(amount));
}

bool CurrencyItem::IsEnough() const {
    return UserManager::Instance->IsEnoughCurrency(item.Currency->ID, OrZero(amount));
}

void CurrencyItem::Rooting(std::optional<Vec2> from) const {
    // With useItemImage left false, the id is read as the currency's and not the item's.
    GameItemManager::OnRooting.Raise({.id = item.Currency->ID, .from = from});
}

// ---- Resource

bool ResourceItem::Locked() const {
    // The flag is tested first because the block may be null without it.
    return item.UseResourceUnlockRequirement && !item.ResourceUnlockRequirementBlock->HasEntry();
}

ItemValue ResourceItem::User() const {
    return std::make_shared<ResourceItem>(item, UserManager::Instance->GetResource(item.ID).amount);
}

int ResourceItem::Divided(float divisor) const {
    // The fraction is cut off, not rounded: 7 units divided by 2 give 3.
    return Saturate(std::trunc(static_cast<float>(amount) / divisor));
}

int ResourceItem::Multiplied(float multiple) const {
    return Saturate(std::trunc(static_cast<float>(amount) * multiple));
}

const IBaseItem& ResourceItem::Grant(int granted) const {
    UserManager::Instance->AddResource(item.ID, granted);
    return *this;
}

const IBaseItem& ResourceItem::Get() const {
    return Grant(amount);
}

const IBaseItem& ResourceItem::GetDivide(float divisor) const {
    return Grant(Divided(divisor));
}

const IBaseItem& ResourceItem::GetMultiple(float multiple) const {
    return Grant(Multiplied(multiple));
}

bool ResourceItem::Use() const {
    return UserManager::Instance->UseResource(item.ID, amount);
}

bool ResourceItem::IsEnough() const {
    return UserManager::Instance->IsEnoughResource(item.ID, amount);
}

void ResourceItem::Rooting(std::optional<Vec2> from) const {
    GameItemManager::OnRooting.Raise({.id = item.ID, .useItemImage = true, .from = from});
}

// ---- Skin or box

std::string NormalItem::TypeName() const {
    switch (Type()) {
        case GameItem::ItemType::Skin: return "Skin";
        case GameItem::ItemType::Box: return "Box";
        default: return "Normal";
    }
}

// Skins and boxes go by their kind; any other type shows the item's own name.
std::string NormalItem::Name() const {
    const std::string kind = TypeName();
    return kind == "Normal" ? item.entryDisplayName : kind;
}

const IBaseItem& NormalItem::Get() const {
    if (Type() == GameItem::ItemType::Skin) {
        item.Skin->Purchased();
    } else if (Type() == GameItem::ItemType::Box) {
        // Each row is granted by its own kind, so a box may hold another box, but a chain that led
        // back to itself would never end. The amount of the box plays no part.
        for (const GameRewardTable::RewardItemData& row : item.BoxRewardTable->Rewards) {
            GameItemManager::Parse(row.Item, row.Amount)->Get();
        }
    }
    return *this;
}

void NormalItem::Rooting(std::optional<Vec2> from) const {
    if (Type() != GameItem::ItemType::Box) return;
    for (const GameRewardTable::RewardItemData& row : item.BoxRewardTable->Rewards) {
        GameItemManager::Parse(row.Item, row.Amount)->Rooting(from);
    }
}

// ---- Making them

ItemValue GameItemManager::Parse(GameItem* item, const std::string& amount) {
    if (!item) throw std::invalid_argument("an item value needs an item");
    switch (item->Type) {
        case GameItem::ItemType::Resource:
            // stoi throws for text that does not begin with a number or does not fit an int.
            // Currency amounts stay text and have no such limit here.
            return std::make_shared<ResourceItem>(*item, amount.empty() ? 0 : std::stoi(amount));
        case GameItem::ItemType::Currency: return std::make_shared<CurrencyItem>(*item, amount);
        default: return std::make_shared<NormalItem>(*item, amount);
    }
}

void GameItemManager::Rooting(GameItem* item, std::optional<Vec2> from) {
    // No amount is passed, as the flights use only IDs and the starting point. A null item throws
    // in Parse.
    Parse(item)->Rooting(from);
}
