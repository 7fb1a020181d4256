/*
 * Keeps what the player owns and spends: currencies, resources, blocks, open areas, products, and
 * the state of the station and the tutorials. Records held in lists are reached through a Get,
 * which appends one for a new id, and are then edited in place through Mutable. A purchase pays
 * first through UseCurrency and gives up with nothing granted when the money is short. SaveData
 * runs before an event or a database object is told of a change, so a listener finds the finished
 * state. Records sit behind shared pointers, so a reference stays good while its list grows.
 */
#include <algorithm>
#include <stdexcept>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/ContentRules.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/user/RecordLookup.h"
#include "GameBuilder/user/Saturate.h"
#include "GameBuilder/user/UserManager.h"
#include "core/events/GameEvents.h"
#include "core/numbers/PrintBigInteger.h"

namespace {

// Reads Instance at each call instead of keeping a reference, so the database must exist before
// any method that asks it runs.
const GameDatabase& Database() {
    return *GameDatabase::Instance;
}

// Levels stop where the saved format does.
void RaiseLevel(int& level, int by) {
    // The sum is formed in double, where two ints cannot overflow. Level 9,998 raised by 5 gives
    // 10,003 and is stored as 10,000.
    level = std::min(Saturate(static_cast<double>(level) + by), UserManager::levelLimit);
}

}  // namespace

// ---- Currencies

const CurrencyEntry& UserManager::GetCurrency(int currencyId) {
    if (CurrencyEntry* found = Find(sl.currencies, &CurrencyEntry::currencyId, currencyId)) return *found;
    const GameCurrency* currency = Database().Currencies().Find(currencyId);
    // An id the database does not know still gets a record, holding "0", and then there is no
    // currency object to notify.
    CurrencyEntry& created =
        Create(sl.currencies, {.currencyId = currencyId, .amount = currency ? currency->StartValue : "0"});
    if (currency) currency->Changed(created.amount);
    return created;
}

void UserManager::AddCurrency(int currencyId, const std::string& amount) {
    const GameCurrency& currency = Database().Currencies().Get(currencyId);
    // Amounts are strings of any length, so sums go through PrintBigInteger and not through a
    // number type that could overflow.
    SetCurrency(currency.ID, PrintBigInteger::Add(GetCurrency(currency.ID).amount, amount));
}

bool UserManager::UseCurrency(int currencyId, const std::string& amount) {
    const GameCurrency& currency = Database().Currencies().Get(currencyId);
    // Testing first keeps the subtraction below from going under zero. A cost equal to the balance
    // passes and leaves nothing.
    if (!IsEnoughCurrency(currency.ID, amount)) return false;
    SetCurrency(currency.ID, PrintBigInteger::Subtract(GetCurrency(currency.ID).amount, amount));
    return true;
}

bool UserManager::IsEnoughCurrency(int currencyId, const std::string& amount) {
    // Compares by value, since plain text order would put "9" above "10".
    return PrintBigInteger::Compare(GetCurrency(currencyId).amount, amount) >= 0;
}

// The one place that overwrites a balance. It throws before the record is touched, so a refused
// amount leaves the old balance standing.
void UserManager::SetCurrency(int currencyId, std::string amount) {
    // A negative amount would make the whole save unreadable.
    if (!ContentRules::IsAmount(amount)) throw std::invalid_argument("a currency cannot hold " + amount);
    CurrencyEntry& record = Mutable(GetCurrency(currencyId));
    record.amount = std::move(amount);
    SaveData();
    Database().Currencies().Get(currencyId).Changed(record.amount);
}

// ---- Resources

const ResourceEntry& UserManager::GetResource(int itemId) {
    if (ResourceEntry* found = Find(sl.resources, &ResourceEntry::itemId, itemId)) return *found;
    // Appends by hand because Create would save, and resources wait for the next save.
    return *sl.resources.emplace_back(std::make_shared<ResourceEntry>(ResourceEntry{.itemId = itemId}));
}

void UserManager::AddResource(int itemId, int amount) {
    Increase(Mutable(GetResource(itemId)).amount, amount);
}

bool UserManager::UseResource(int itemId, int amount) {
    ResourceEntry& record = Mutable(GetResource(itemId));
    if (record.amount < amount) return false;
    // Widened to double like the other sums, so that a negative amount cannot overflow the
    // subtraction.
    record.amount = Saturate(static_cast<double>(record.amount) - amount);
    return true;
}

bool UserManager::IsEnoughResource(int itemId, int amount) {
    return GetResource(itemId).amount >= amount;
}

// ---- Blocks and open areas

const BlockEntry& UserManager::GetBlock(int blockId) {
    if (BlockEntry* found = Find(sl.blocks, &BlockEntry::blockId, blockId)) return *found;
    // The result is not needed. The lookup stands ahead of Create so that, should it throw, no
    // record for that id is appended or saved.
    Database().Blocks().Get(blockId);
    // A fresh record has a level but counts as not owned: amount 0 is what sets it apart from a
    // bought block.
    return Create(sl.blocks, {.blockId = blockId, .level = 1, .amount = 0});
}

bool UserManager::BuyBlock(int blockId) {
    GameBlock& block = Database().Blocks().Get(blockId);
    if (!UseCurrency(block.BlockCost.Currency->ID, block.BlockCost.Amount)) return false;
    BlockEntry& record = Mutable(GetBlock(block.ID));
    Increase(record.amount);
    // A block tied to a parent takes over its level: with the parent at 37, this one is set to 37
    // as well. GetBlock may append the parent's record here, which does not move the one being
    // edited.
    if (block.UseUpgradeParentBlock) record.level = GetBlock(block.UpgradeParentBlock->ID).level;
    SaveData();
    // Everything a block added tells, from here alone and in this order: the game-wide event, every popup closes, the
    // town builds it with its build sequence, and once its values are read afresh, the block's own event.
    GameEvents::BlockAdd(blockId);
    GameBlock::OnBlockBought.Raise(block);
    GameBlock::OnBlockBuildLive.Raise(block);
    block.Reset();
    block.OnBlockAdded.Raise(block);
    return true;
}

bool UserManager::UpgradeBlock(int blockId) {
    GameBlock& block = Database().Blocks().Get(blockId);
    return RaiseBlockLevel(block, block.UpgradeCost(), 1);
}

bool UserManager::MultipleUpgradeBlock(int blockId) {
    GameBlock& block = Database().Blocks().Get(blockId);
    return RaiseBlockLevel(block, block.MultipleUpgradeCost(), block.BlockLevelUpMultiple);
}

// Shared by the single and the multiple upgrade, which differ in cost and step. Both have the cost
// worked out before the level moves.
bool UserManager::RaiseBlockLevel(GameBlock& block, const std::string& cost, int levels) {
    if (!UseCurrency(block.BlockUpgrade.CostCurrency->ID, cost)) return false;
    BlockEntry& record = Mutable(GetBlock(block.ID));
    // Kept because Upgraded needs both ends of the step: 10 raised by 5 reports 10 and 15. At the
    // level limit the two are equal.
    const int from = record.level;
    RaiseLevel(record.level, levels);
    SaveData();
    block.Upgraded(from, record.level);
    return true;
}

void UserManager::TestBlockBuild(int blockId) {
    // Sets the record alone and raises none of the events of BuyBlock. The level stays as it was.
    Mutable(GetBlock(blockId)).amount = 1;
    SaveData();
}

void UserManager::TestBlockRemove(int blockId) {
    Mutable(GetBlock(blockId)).amount = 0;
    SaveData();
}

const OpenAreaEntry& UserManager::GetOpenArea(int openAreaId) {
    if (OpenAreaEntry* found = Find(sl.openAreas, &OpenAreaEntry::openAreaId, openAreaId)) return *found;
    return Create(sl.openAreas, {.openAreaId = openAreaId});
}

void UserManager::AddOpenArea(int openAreaId) {
    // Set to 1, not counted up, so adding an area twice is the same as adding it once.
    Mutable(GetOpenArea(openAreaId)).amount = 1;
    SaveData();
}

void UserManager::TestOpenAreaRemove(int openAreaId) {
    Mutable(GetOpenArea(openAreaId)).amount = 0;
    SaveData();
}

// ---- Products and the stand

const HairEntry& UserManager::GetHair(int hairId) {
    if (HairEntry* found = Find(sl.hairs, &HairEntry::hairId, hairId)) return *found;
    Database().Hairs().Get(hairId);
    return Create(sl.hairs, {.hairId = hairId, .level = 1});
}

bool UserManager::UpgradeHair(int hairId) {
    GameHair& hair = Database().Hairs().Get(hairId);
    // Fetched before paying, so a failure to find the product cannot cost the player anything.
    HairEntry& record = Mutable(GetHair(hair.ID));
    if (!UseCurrency(hair.HairUpgrade.CostCurrency->ID, hair.UpgradeCost())) return false;
    RaiseLevel(record.level, 1);
    SaveData();
    // Told last, so whatever it reads from the record is the new level.
    hair.Upgraded();
    return true;
}

std::shared_ptr<const HairProduceEntry> UserManager::AddProduceHair(int hairId, int sellCurrencyId,
                                                                    std::string sellPrice, bool isBless) {
    const GameHair& hair = Database().Hairs().Get(hairId);
    if (!ContentRules::IsAmount(sellPrice)) throw std::invalid_argument("a product cannot sell for " + sellPrice);
    // Each call makes a record of its own, even for the same product and price. The list and the
    // caller share it.
    auto record = std::make_shared<HairProduceEntry>(HairProduceEntry{
        .hairId = hair.ID, .sellCurrencyId = sellCurrencyId, .sellPrice = std::move(sellPrice), .isBless = isBless});
    sl.hairProduces.push_back(record);
    SaveData();
    return record;
}

void UserManager::RemoveProducedHair(const HairProduceEntry& record) {
    // Compares addresses, so of two equal products only the one passed in goes, and a copy of a
    // record matches nothing. The list's hold ends here: unless someone else shares the record,
    // the reference is dead afterwards.
    std::erase_if(sl.hairProduces, [&](const auto& held) { return held.get() == &record; });
    SaveData();
}

void UserManager::StartHairSpeedUp(std::string endTime) {
    s.hairSpeedUp.endTime = std::move(endTime);
    s.hairSpeedUp.useFree = true;
    SaveData();
}

// ---- Offline time, the station and tutorials

void UserManager::SetTotalOfflineRewardTime(int seconds) {
    s.totalOfflineRewardTime = seconds;
    SaveData();
}

// All three fields are set before the first event. The specific event comes ahead of the general
// state change here, as in the two methods below.
void UserManager::StartStation(int stationId, std::string endTime) {
    s.station.endTime = std::move(endTime);
    s.station.stationId = stationId;
    s.station.state = StationEntry::running;
    SaveData();
    GameEvents::StationStart(stationId);
    GameEvents::StationStateChanged(StationEntry::running);
}

void UserManager::CompleteStation() {
    s.station.state = StationEntry::completed;
    SaveData();
    GameEvents::StationCompleted();
    GameEvents::StationStateChanged(StationEntry::completed);
}

void UserManager::EndStation() {
    s.station.state = StationEntry::idle;
    SaveData();
    // The id is still there because ending changes the state alone; the next start overwrites it.
    GameEvents::StationEnd(s.station.stationId);
    GameEvents::StationStateChanged(StationEntry::idle);
}

bool UserManager::IsTutorialCleared(int id) const {
    return Contains(s.tutorial.clearIds, id);
}

void UserManager::CompleteTutorial(int id) {
    // Keeps each id in the list once and its completion event from being raised again.
    if (IsTutorialCleared(id)) return;
    s.tutorial.clearIds.push_back(id);
    SaveData();
    GameEvents::TutorialCompleted(id);
}

void UserManager::ResetTutorial() {
    s.tutorial.clearIds.clear();
    SaveData();
}
