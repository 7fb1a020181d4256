// Rooms, their themes, characters, decorations and resting places.

#include <fmt/core.h>

#include <algorithm>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/ContentRules.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/rooms/GameRoom.h"
#include "GameBuilder/rooms/GameRoomBreakPoint.h"
#include "GameBuilder/rooms/GameRoomCharacter.h"
#include "GameBuilder/rooms/GameRoomDecoration.h"
#include "GameBuilder/rooms/GameRoomTheme.h"
#include "GameBuilder/rooms/IRoomEquipment.h"
#include "GameBuilder/stats/GameLevel.h"
#include "GameBuilder/stats/GameStat.h"
#include "GameBuilder/templates/InstallationTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "core/events/GameEvents.h"
#include "core/events/UnlockAlertEvents.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"

namespace {

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Works for the three row types that carry a Currency and a Cost. Faults are reported under the
// list's name and the row's index, so the second theme of a room appears as "RoomThemes[1]".
template <class Row>
void CheckPrices(const ContentCheck& check, std::string_view list, const std::vector<Row>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ContentCheck at = check.At(fmt::format("{}[{}]", list, i));
        at.Require(rows[i].Currency != nullptr, "Currency", "it must be given");
        ContentRules::Amount(at, "Cost", rows[i].Cost);
    }
}

}  // namespace

// ---- Shared records

void BlockLevelRequirement::Describe(Schema<BlockLevelRequirement>& schema) {
    schema.Required("Block", &BlockLevelRequirement::Block);
    schema.Field("Level", &BlockLevelRequirement::Level);
}

// Block is dereferenced without a null test, so callers look at their UseUnlockRequirement flag
// first. Ownership alone is not enough: with Level 3, an owned block at level 2 fails and one at
// level 3 passes.
bool BlockLevelRequirement::IsMet() const {
    return Block->HasEntry() && Block->Entry().level >= Level;
}

void RoomInstallData::Describe(Schema<RoomInstallData>& schema) {
    schema.Field("InstallationTemplate", &RoomInstallData::InstallationTemplate);
    schema.Field("InstallPosition", &RoomInstallData::InstallPosition);
    schema.Field("InstallScale", &RoomInstallData::InstallScale);
}

void RoomUpgradeData::Describe(Schema<RoomUpgradeData>& schema) {
    schema.Required("Stat", &RoomUpgradeData::Stat);
    schema.Required("StatLevel", &RoomUpgradeData::StatLevel);
    schema.Required("CostItem", &RoomUpgradeData::CostItem);
    schema.Required("CostLevel", &RoomUpgradeData::CostLevel);
}

// ---- Room

void GameRoom::RoomCharacterData::Describe(Schema<RoomCharacterData>& schema) {
    schema.Required("RoomCharacter", &RoomCharacterData::RoomCharacter);
    schema.Required("Currency", &RoomCharacterData::Currency);
    schema.Required("Cost", &RoomCharacterData::Cost);
}

void GameRoom::RoomThemeData::Describe(Schema<RoomThemeData>& schema) {
    schema.Required("RoomTheme", &RoomThemeData::RoomTheme);
    schema.Required("Currency", &RoomThemeData::Currency);
    schema.Required("Cost", &RoomThemeData::Cost);
}

void GameRoom::Describe(Schema<GameRoom>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("RoomPrefab", &GameRoom::RoomPrefab);
    schema.Field("RoomCharacters", &GameRoom::RoomCharacters);
    schema.Field("RoomThemes", &GameRoom::RoomThemes);
}

void GameRoom::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    // ShownTheme falls back on the start theme, so a room without one could end up with no theme
    // to show.
    check.Require(StartTheme() != nullptr, "RoomThemes", "a room needs a theme that is owned from the start");
    CheckPrices(check, "RoomCharacters", RoomCharacters);
    CheckPrices(check, "RoomThemes", RoomThemes);
}

// Order in RoomThemes matters: where two themes have StartHave, the earlier row wins. Rows without
// a theme are skipped, and the result is null when no row qualifies, which Check reports.
GameRoomTheme* GameRoom::StartTheme() const {
    for (const RoomThemeData& row : RoomThemes) {
        if (row.RoomTheme && row.RoomTheme->StartHave) return row.RoomTheme;
    }
    return nullptr;
}

// The saved id is looked up among all themes of the database, not only among those this room
// lists.
GameRoomTheme* GameRoom::ShownTheme() const {
    GameRoomTheme* saved = GameDatabase::Instance->RoomThemes().Find(EquipThemeId());
    return saved ? saved : StartTheme();
}

const RoomEntry& GameRoom::Entry() const {
    // The lookup by ID runs through the cache, so Init or Reset must drop the cached record before
    // a replaced one can be seen.
    return *entry.Get([this] { return &UserManager::Instance->GetRoom(ID); });
}

// A room stores no unlocked flag of its own; the answer is worked out on each call by scanning the
// blocks. One block that uses this room and reports it unlocked is enough. The pointer is tested
// before its ID is read, since a block may have no room.
bool GameRoom::Unlocked() const {
    for (const GameBlock* block : GameDatabase::Instance->Blocks()) {
        if (block->UseRoom && block->GameRoom && block->GameRoom->ID == ID && block->UnlockedRoom()) return true;
    }
    return false;
}

int GameRoom::EquipThemeId() const {
    return Entry().roomThemeId;
}

// Goes straight to the saved data and does not test that the theme is owned or listed here.
void GameRoom::EquipTheme(int roomThemeId) {
    UserManager::Instance->EquipRoomTheme(ID, roomThemeId);
}

const std::vector<int>& GameRoom::EquipCharacterIds() const {
    return Entry().roomCharacterIds;
}

void GameRoom::EquipCharacter(int roomCharacterId) {
    UserManager::Instance->EquipRoomCharacter(ID, roomCharacterId);
}

bool GameRoom::IsEquippedCharacter(int roomCharacterId) const {
    return Contains(EquipCharacterIds(), roomCharacterId);
}

// ---- Theme

void GameRoomTheme::RoomDecorationData::Describe(Schema<RoomDecorationData>& schema) {
    schema.Required("RoomDecoration", &RoomDecorationData::RoomDecoration);
    schema.Required("Currency", &RoomDecorationData::Currency);
    schema.Required("Cost", &RoomDecorationData::Cost);
}

void GameRoomTheme::Describe(Schema<GameRoomTheme>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("StartHave", &GameRoomTheme::StartHave);
    schema.Field("UseUnlockRequirement", &GameRoomTheme::UseUnlockRequirement);
    schema.Field("UnlockRequirement", &GameRoomTheme::UnlockRequirement);
    schema.Field("Background", &GameRoomTheme::Background);
    schema.Field("RoomDecorations", &GameRoomTheme::RoomDecorations);
}

void GameRoomTheme::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    ContentRules::Needs(check, UseUnlockRequirement, "UnlockRequirement.Block", UnlockRequirement.Block);
    CheckPrices(check, "RoomDecorations", RoomDecorations);
}

const RoomThemeEntry& GameRoomTheme::Entry() const {
    return *entry.Get([this] { return &UserManager::Instance->GetRoomTheme(ID); });
}

// A start theme counts as owned without a purchase once an unlocked room lists it. While those
// rooms are locked it falls through to the saved amount, like a theme that has to be bought. The
// scan covers the rooms and, for matching ones, their blocks, so it costs more than reading a
// record.
bool GameRoomTheme::HasEntry() const {
    if (StartHave) {
        for (const GameRoom* room : GameDatabase::Instance->Rooms()) {
            const bool lists = std::ranges::any_of(room->RoomThemes, [this](const GameRoom::RoomThemeData& row) {
                return row.RoomTheme && row.RoomTheme->ID == ID;
            });
            if (lists && room->Unlocked()) return true;
        }
    }
    return Entry().amount > 0;
}

// A refused purchase leaves at once, with no alert and no event. Unlike characters and
// decorations, a theme feeds no stat, so dropping the cached record is all the refreshing it
// needs.
void GameRoomTheme::Purchase(int currencyId, const std::string& cost) {
    if (!UserManager::Instance->BuyRoomTheme(ID, currencyId, cost)) return;
    // Must come before the events, so that a listener asking HasEntry reads the record as it
    // stands after the purchase.
    entry.Forget();
    UnlockAlertEvents::Show(entryIcon, Localization::Translate(entryDisplayName));
    GameEvents::RoomThemePurchase(ID);
    OnRoomThemePurchased.Raise();
}

void GameRoomTheme::Equip() {
    // Without a room manager the request is dropped silently and nothing is saved from here.
    if (IRoomEquipment* room = IRoomEquipment::Current()) room->EquipTheme(*this);
}

bool GameRoomTheme::Equipped() const {
    const IRoomEquipment* room = IRoomEquipment::Current();
    return room && room->IsEquippedTheme(*this);
}

const std::vector<int>& GameRoomTheme::EquipDecorationIds() const {
    return Entry().roomDecorationIds;
}

// The choice is stored under this theme's ID, so each theme keeps its own set of decorations.
void GameRoomTheme::EquipDecoration(int roomDecorationId) {
    UserManager::Instance->EquipRoomDecoration(ID, roomDecorationId);
}

bool GameRoomTheme::IsEquippedDecoration(int roomDecorationId) const {
    return Contains(EquipDecorationIds(), roomDecorationId);
}

// ---- What characters and decorations share

void GameRoomItem::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    const GameItem* costItem = UpgradeData().CostItem;
    // A missing cost item is passed over here because the schema already requires it; the test
    // only keeps the call from dereferencing null.
    if (costItem) check.Require(!costItem->IsProduction(), "CostItem", "production time cannot be paid");
}

// Computed on first use and kept until Reset. An empty string means not computed yet, so a level
// change must be followed by Reset or the old value stays.
std::string GameRoomItem::StatValue() const {
    if (statValue.empty()) statValue = UpgradeData().StatLevel->Leveling(Level());
    return statValue;
}

// Asks for the level after the current one without looking at the last level; PrintNextStatValue
// makes that test before it calls this.
std::string GameRoomItem::NextStatValue() const {
    if (nextStatValue.empty()) nextStatValue = UpgradeData().StatLevel->Leveling(Level() + 1);
    return nextStatValue;
}

// For the value "5" this gives "+5%" when the stat is a percentage and "+5" otherwise.
std::string GameRoomItem::PrintGain(const std::string& value) const {
    return "+" + value + (UpgradeData().Stat->IsPercent ? "%" : "");
}

std::string GameRoomItem::PrintStatValue() const {
    return HasEntry() ? PrintGain(StatValue()) : std::string();
}

// Before purchase the next value is that of the level in the record, since buying brings the item
// in at that level and not one above it. Once owned, it is the value one level up: at level 3 it
// prints the gain of level 4.
std::string GameRoomItem::PrintNextStatValue() const {
    if (!HasEntry()) return PrintGain(StatValue());
    // The last level is taken from the cost table, not from the stat table. The test is for
    // equality, so it relies on the level not passing MaxLevel.
    if (Level() == UpgradeData().CostLevel->MaxLevel) return "-";
    return PrintGain(NextStatValue());
}

// The cost table gives the amount as text for the level, and the item decides how that text is
// parsed.
ItemValue GameRoomItem::CostAt(int level) const {
    return GameItemManager::Parse(UpgradeData().CostItem, UpgradeData().CostLevel->Leveling(level));
}

// The record and both values are dropped before the stat is told, because whoever reacts to the
// change may read them at once and would otherwise get the old ones.
void GameRoomItem::Reset() {
    ForgetEntry();
    statValue.clear();
    nextStatValue.clear();
    UpgradeData().Stat->Changed();
}

// Callers must rule out the last level themselves. False means the cost could not be met, and in
// that case nothing has been spent or saved.
bool GameRoomItem::Upgrade() {
    // The price is fixed before the level is saved: going from level 3 to 4 costs CostAt(3). Taken
    // after the save and Reset, it would be the price of the following step.
    const ItemValue cost = CostAt(Level());
    if (!cost->IsEnough()) return false;
    cost->Use();
    SaveNextLevel();
    // Has to follow the save, since it is what makes Level() and the stat values follow the new
    // level.
    Reset();
    return true;
}

// ---- Character

void GameRoomCharacter::Describe(Schema<GameRoomCharacter>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("UseUnlockRequirement", &GameRoomCharacter::UseUnlockRequirement);
    schema.Field("UnlockRequirement", &GameRoomCharacter::UnlockRequirement);
    schema.Required("Character", &GameRoomCharacter::Character);
    schema.Required("CharacterUpgrade", &GameRoomCharacter::CharacterUpgrade);
    schema.Field("WorldNPC", &GameRoomCharacter::WorldNPC);
}

void GameRoomCharacter::Check(ContentCheck& check) const {
    GameRoomItem::Check(check);
}

const RoomCharacterEntry& GameRoomCharacter::Entry() const {
    return *entry.Get([this] { return &UserManager::Instance->GetRoomCharacter(ID); });
}

// A record with amount 0 means the character is known but not owned, so the presence of a record
// proves nothing by itself.
bool GameRoomCharacter::HasEntry() const {
    return Entry().amount > 0;
}

int GameRoomCharacter::Level() const {
    return Entry().level;
}

void GameRoomCharacter::SaveNextLevel() {
    UserManager::Instance->UpgradeRoomCharacter(ID);
}

// The price comes from the caller, as it belongs to the room's row and not to the character. A
// refused purchase changes nothing here and raises no event. The requirement is not tested, so
// callers ask Unlock() first.
void GameRoomCharacter::Purchase(int currencyId, const std::string& cost) {
    if (!UserManager::Instance->BuyRoomCharacter(ID, currencyId, cost)) return;
    Equip();
    // Runs before the alert and the events, so that their listeners find the character owned and
    // its stat already told.
    Reset();
    UnlockAlertEvents::Show(entryIcon, Localization::Translate(entryDisplayName));
    GameEvents::RoomCharacterPurchase(ID);
    OnRoomCharacterPurchased.Raise();
}

void GameRoomCharacter::Equip() {
    if (IRoomEquipment* room = IRoomEquipment::Current()) room->EquipCharacter(*this);
}

// False when no room manager exists, even if the saved record of a room lists this character.
bool GameRoomCharacter::Equipped() const {
    const IRoomEquipment* room = IRoomEquipment::Current();
    return room && room->IsEquippedCharacter(*this);
}

// ---- Decoration

void GameRoomDecoration::RoomDecorationRequirementData::Describe(Schema<RoomDecorationRequirementData>& schema) {
    schema.Field("Decoration", &RoomDecorationRequirementData::Decoration);
}

void GameRoomDecoration::Describe(Schema<GameRoomDecoration>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("UseUnlockRequirement", &GameRoomDecoration::UseUnlockRequirement);
    schema.Field("UnlockRequirement", &GameRoomDecoration::UnlockRequirement);
    schema.Field("Groups", &GameRoomDecoration::Groups);
    schema.Required("DecorationUpgrade", &GameRoomDecoration::DecorationUpgrade);
}

void GameRoomDecoration::Check(ContentCheck& check) const {
    GameRoomItem::Check(check);
    // Unlocked() dereferences this pointer whenever the flag is set, so content that sets the flag
    // without naming a decoration has to be caught here.
    ContentRules::Needs(check, UseUnlockRequirement, "UnlockRequirement.Decoration", UnlockRequirement.Decoration);
}

const RoomDecorationEntry& GameRoomDecoration::Entry() const {
    return *entry.Get([this] { return &UserManager::Instance->GetRoomDecoration(ID); });
}

bool GameRoomDecoration::HasEntry() const {
    return Entry().amount > 0;
}

int GameRoomDecoration::Level() const {
    return Entry().level;
}

// Differs from the base version for stats that are not percentages: a value of "5" prints as "5"
// here, not "+5". A percentage prints the same in both, as "+5%". The value for the next level
// still goes through the base class and keeps its plus.
std::string GameRoomDecoration::PrintStatValue() const {
    if (!HasEntry()) return {};
    return DecorationUpgrade.Stat->IsPercent ? "+" + StatValue() + "%" : StatValue();
}

void GameRoomDecoration::SaveNextLevel() {
    UserManager::Instance->UpgradeRoomDecoration(ID);
}

// Follows the same order as a character's purchase: pay, place, refresh, then announce. The theme
// that receives the decoration is chosen by the room manager, so without one the decoration is
// bought but not placed.
void GameRoomDecoration::Purchase(int currencyId, const std::string& cost) {
    if (!UserManager::Instance->BuyRoomDecoration(ID, currencyId, cost)) return;
    Equip();
    Reset();
    UnlockAlertEvents::Show(entryIcon, Localization::Translate(entryDisplayName));
    GameEvents::RoomDecorationPurchase(ID);
    // Raised last, after the global event, when the cached record and the stat have been
    // refreshed.
    OnRoomDecorationPurchased.Raise();
}

void GameRoomDecoration::Equip() {
    if (IRoomEquipment* room = IRoomEquipment::Current()) room->EquipDecoration(*this);
}

bool GameRoomDecoration::Equipped() const {
    const IRoomEquipment* room = IRoomEquipment::Current();
    return room && room->IsEquippedDecoration(*this);
}

// ---- Resting place

void GameRoomBreakPoint::Describe(Schema<GameRoomBreakPoint>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    // Optional in content; a resting place that leaves it out keeps the 120 seconds of the header.
    schema.Field("BreakTime", &GameRoomBreakPoint::BreakTime);
}
