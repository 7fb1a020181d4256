/*
 * Ties a building's content to the player's saved record and to its object in the world. Ownership
 * and level are read from the user manager's record, and costs and stat values are worked out from
 * the level curves and kept as text. Buying and upgrading are passed to the user manager, which
 * reports a new level back through Upgraded. The kept texts do not remember which level they
 * belong to, so Reset has to run after each change of level and before the next read. The content
 * checks guarantee the references that the queries later follow without a null test.
 */
#include "GameBuilder/blocks/GameBlock.h"

#include "GameBuilder/areas/GameArea.h"
#include "GameBuilder/areas/GameOpenArea.h"
#include "GameBuilder/blocks/IBlockRoot.h"
#include "GameBuilder/customers/GameCustomer.h"
#include "GameBuilder/database/ContentRules.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/products/GameProduction.h"
#include "GameBuilder/rooms/GameRoom.h"
#include "GameBuilder/stats/GameLevel.h"
#include "GameBuilder/stats/GameStat.h"
#include "GameBuilder/templates/OverlayMenuTemplate.h"
#include "GameBuilder/templates/WaypointTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "core/numbers/CustomValueManager.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSet.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

// Currency is required, which lets Buyable read its ID without a test. The upgrade's CostCurrency
// is optional, and so Upgradable does test it.
void GameBlock::BlockCostData::Describe(Schema<BlockCostData>& schema) {
    schema.Field("Free", &BlockCostData::Free);
    schema.Required("Currency", &BlockCostData::Currency);
    schema.Field("Amount", &BlockCostData::Amount);
}

// All four are plain fields because a block without levels leaves them out. CheckEconomy enforces
// that they come together.
void GameBlock::BlockUpgradeData::Describe(Schema<BlockUpgradeData>& schema) {
    schema.Field("CostCurrency", &BlockUpgradeData::CostCurrency);
    schema.Field("CostLevel", &BlockUpgradeData::CostLevel);
    schema.Field("Stat", &BlockUpgradeData::Stat);
    schema.Field("StatLevel", &BlockUpgradeData::StatLevel);
}

// Reset calls Changed on the Stat of each row without a null test and relies on it being required
// here.
void GameBlock::BlockStatData::Describe(Schema<BlockStatData>& schema) {
    schema.Required("Stat", &BlockStatData::Stat);
    schema.Required("Value", &BlockStatData::Value);
}

void GameBlock::BlockFunctionData::Describe(Schema<BlockFunctionData>& schema) {
    schema.Required("Prefab", &BlockFunctionData::Prefab);
    schema.Field("ParentedToCaster", &BlockFunctionData::ParentedToCaster);
    schema.Field("PositionOffset", &BlockFunctionData::PositionOffset);
}

void GameBlock::BlockOverlayMenuData::Describe(Schema<BlockOverlayMenuData>& schema) {
    schema.Required("Template", &BlockOverlayMenuData::Template);
}

void GameBlock::BlockNPCCallWaypointData::Describe(Schema<BlockNPCCallWaypointData>& schema) {
    schema.Required("CallBlock", &BlockNPCCallWaypointData::CallBlock);
    schema.Required("WaypointTemplate", &BlockNPCCallWaypointData::WaypointTemplate);
}

// A reference that goes with a Use flag is a plain field here, since whether it is needed depends
// on the flag. A new pair of this kind also needs its line in one of the three Check helpers.
void GameBlock::Describe(Schema<GameBlock>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("StartHave", &GameBlock::StartHave);
    schema.Field("Type", &GameBlock::Type);
    schema.Field("UseGroup", &GameBlock::UseGroup);
    schema.Field("GroupNumber", &GameBlock::GroupNumber);
    schema.Required("BlockCost", &GameBlock::BlockCost);
    schema.Field("UseOpenRequirement", &GameBlock::UseOpenRequirement);
    schema.Field("OpenRequirementBlock", &GameBlock::OpenRequirementBlock);
    schema.Field("UseOpenRequirementOpenArea", &GameBlock::UseOpenRequirementOpenArea);
    schema.Field("OpenRequirementOpenArea", &GameBlock::OpenRequirementOpenArea);
    schema.Field("RootPrefab", &GameBlock::RootPrefab);
    schema.Field("VisualPrefab", &GameBlock::VisualPrefab);
    schema.Field("SpriteSortingLayerID", &GameBlock::SpriteSortingLayerID);
    schema.Field("SpriteSortingOrder", &GameBlock::SpriteSortingOrder);
    schema.Field("UseNightMaterial", &GameBlock::UseNightMaterial);
    schema.Field("NightMaterial", &GameBlock::NightMaterial);
    schema.Field("Position", &GameBlock::Position);
    schema.Field("Scale", &GameBlock::Scale);
    schema.Field("ColliderOffset", &GameBlock::ColliderOffset);
    schema.Field("ColliderSize", &GameBlock::ColliderSize);
    schema.Field("InstallPosition", &GameBlock::InstallPosition);
    schema.Field("Animator", &GameBlock::Animator);
    schema.Field("Functions", &GameBlock::Functions);
    schema.Field("UseProduction", &GameBlock::UseProduction);
    schema.Field("ProductionOffset", &GameBlock::ProductionOffset);
    schema.Field("Production", &GameBlock::Production);
    schema.Field("UseBlockUpgrade", &GameBlock::UseBlockUpgrade);
    schema.Field("BlockUpgrade", &GameBlock::BlockUpgrade);
    schema.Field("BlockLevelUpMultiple", &GameBlock::BlockLevelUpMultiple);
    schema.Field("QuickLevelUpIcon", &GameBlock::QuickLevelUpIcon);
    schema.Field("UseUpgradeParentBlock", &GameBlock::UseUpgradeParentBlock);
    schema.Field("UpgradeParentBlock", &GameBlock::UpgradeParentBlock);
    schema.Field("UseUpgradeVisualEffect", &GameBlock::UseUpgradeVisualEffect);
    schema.Field("UpgradeVisualEffectEntry", &GameBlock::UpgradeVisualEffectEntry);
    schema.Field("Stats", &GameBlock::Stats);
    schema.Field("OverlayMenuOffset", &GameBlock::OverlayMenuOffset);
    schema.Field("OverlayMenus", &GameBlock::OverlayMenus);
    schema.Field("ZoomSize", &GameBlock::ZoomSize);
    schema.Field("ZoomOffset", &GameBlock::ZoomOffset);
    schema.Field("BuildZoomSize", &GameBlock::BuildZoomSize);
    schema.Field("DecorationZoomSize", &GameBlock::DecorationZoomSize);
    schema.Field("BuildBoxPrefab", &GameBlock::BuildBoxPrefab);
    schema.Field("BuildBoxSpriteLibraryAsset", &GameBlock::BuildBoxSpriteLibraryAsset);
    schema.Field("BuildBoxScale", &GameBlock::BuildBoxScale);
    schema.Field("UseBuildVisualEffect", &GameBlock::UseBuildVisualEffect);
    schema.Field("BuildVisualEffectEntry", &GameBlock::BuildVisualEffectEntry);
    schema.Field("UseOpenVisualEffect", &GameBlock::UseOpenVisualEffect);
    schema.Field("OpenVisualEffectEntry", &GameBlock::OpenVisualEffectEntry);
    schema.Field("GameArea", &GameBlock::GameArea);
    schema.Field("UseRoom", &GameBlock::UseRoom);
    schema.Field("GameRoom", &GameBlock::GameRoom);
    schema.Field("UseRoomOpenRequirement", &GameBlock::UseRoomOpenRequirement);
    schema.Field("RoomOpenRequirementBlock", &GameBlock::RoomOpenRequirementBlock);
    schema.Field("RoomEnterNPC", &GameBlock::RoomEnterNPC);
    schema.Field("RoomEnterZoomOffset", &GameBlock::RoomEnterZoomOffset);
    schema.Field("RoomEnterWaypointTemplate", &GameBlock::RoomEnterWaypointTemplate);
    schema.Field("GameNPC", &GameBlock::GameNPC);
    schema.Field("UseNPCSpawn", &GameBlock::UseNPCSpawn);
    schema.Field("NPCWaypointEntry", &GameBlock::NPCWaypointEntry);
    schema.Field("UseNPCCar", &GameBlock::UseNPCCar);
    schema.Field("CarWaypointEntry", &GameBlock::CarWaypointEntry);
    schema.Field("UseNPCCall", &GameBlock::UseNPCCall);
    schema.Field("NPCCallWaypoints", &GameBlock::NPCCallWaypoints);
    schema.Field("UseSubNPC", &GameBlock::UseSubNPC);
    schema.Field("SubNPC", &GameBlock::SubNPC);
    schema.Field("SubNPCWaypoint", &GameBlock::SubNPCWaypoint);
    schema.Field("UseCustomer", &GameBlock::UseCustomer);
    schema.Field("Customer", &GameBlock::Customer);
    schema.Field("CustomerWaypoint", &GameBlock::CustomerWaypoint);
    schema.Field("UseTutorial", &GameBlock::UseTutorial);
    schema.Field("TutorialPrefab", &GameBlock::TutorialPrefab);
    schema.Field("TutorialPosition", &GameBlock::TutorialPosition);
    schema.Field("TutorialScale", &GameBlock::TutorialScale);
    schema.Field("UseNotice", &GameBlock::UseNotice);
    schema.Field("NoticeOffset", &GameBlock::NoticeOffset);
    schema.Field("UseNPCSpawnTest", &GameBlock::UseNPCSpawnTest);
}

void GameBlock::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    CheckEconomy(check);
    CheckLooks(check);
    CheckPeople(check);
}

void GameBlock::CheckEconomy(const ContentCheck& check) const {
    ContentRules::Amount(check, "BlockCost.Amount", BlockCost.Amount);
    // Each flag is paired with the reference it switches on. Unlocked and UnlockedRoom follow
    // these pointers as soon as the flag is set, so a missing one has to be caught here.
    ContentRules::Needs(check, UseOpenRequirement, "OpenRequirementBlock", OpenRequirementBlock);
    ContentRules::Needs(check, UseOpenRequirementOpenArea, "OpenRequirementOpenArea", OpenRequirementOpenArea);
    ContentRules::Needs(check, UseProduction, "Production", Production);
    ContentRules::Needs(check, UseUpgradeParentBlock, "UpgradeParentBlock", UpgradeParentBlock);
    ContentRules::Needs(check, UseRoom, "GameRoom", GameRoom);
    ContentRules::Needs(check, UseRoomOpenRequirement, "RoomOpenRequirementBlock", RoomOpenRequirementBlock);
    // A block that levels needs all four; one that does not may leave them all out.
    const BlockUpgradeData& upgrade = BlockUpgrade;
    const bool anyCurve = upgrade.CostCurrency || upgrade.CostLevel || upgrade.Stat || upgrade.StatLevel;
    // Setting a single curve is enough to demand the rest: with only StatLevel given and
    // UseBlockUpgrade off, the other three are reported. A full set with the flag off is valid and
    // describes a block that has levels but stays out of the quick level-up.
    if (UseBlockUpgrade || anyCurve) {
        ContentRules::Needs(check, true, "BlockUpgrade.CostCurrency", upgrade.CostCurrency);
        ContentRules::Needs(check, true, "BlockUpgrade.CostLevel", upgrade.CostLevel);
        ContentRules::Needs(check, true, "BlockUpgrade.Stat", upgrade.Stat);
        ContentRules::Needs(check, true, "BlockUpgrade.StatLevel", upgrade.StatLevel);
    }
    // This is the number of levels that MultipleUpgradeCost passes to the curve, so 0 would ask
    // for the price of no levels at all.
    check.Require(BlockLevelUpMultiple > 0, "BlockLevelUpMultiple", "it must be above 0");
    for (std::size_t i = 0; i < Stats.size(); ++i) {
        const float value = Stats[i].Value;
        // Casting to an integer and back drops any fraction, so the comparison holds only for
        // whole numbers: 12 stays 12 and passes, while 2.5 becomes 2 and is reported. A value of
        // -3 survives the cast but fails the test against 0.
        check.Require(value == static_cast<float>(static_cast<long long>(value)) && value >= 0 && value < 1e15f,
                      "Stats[" + std::to_string(i) + "].Value", "it must be a whole number that is not negative");
    }
}

void GameBlock::CheckLooks(const ContentCheck& check) const {
    ContentRules::Needs(check, UseNightMaterial, "NightMaterial", NightMaterial);
    // Each effect entry checks itself and is told whether its flag is on, along with the path to
    // report.
    UpgradeVisualEffectEntry.CheckIfUsed(check, UseUpgradeVisualEffect, "UpgradeVisualEffectEntry");
    BuildVisualEffectEntry.CheckIfUsed(check, UseBuildVisualEffect, "BuildVisualEffectEntry");
    OpenVisualEffectEntry.CheckIfUsed(check, UseOpenVisualEffect, "OpenVisualEffectEntry");
    ContentRules::Needs(check, UseTutorial, "TutorialPrefab", TutorialPrefab);
}

void GameBlock::CheckPeople(const ContentCheck& check) const {
    if (UseNPCSpawn) {
        // UseNPCCar picks which of the two entries must be complete, and the other may stay empty.
        // With UseNPCSpawn off neither is looked at, whatever UseNPCCar says.
        if (UseNPCCar) {
            ContentRules::Needs(check, true, "CarWaypointEntry.Template", CarWaypointEntry.Template);
            ContentRules::Needs(check, true, "CarWaypointEntry.Car", CarWaypointEntry.Car);
        } else {
            ContentRules::Needs(check, true, "NPCWaypointEntry.Template", NPCWaypointEntry.Template);
            ContentRules::Needs(check, true, "NPCWaypointEntry.NPC", NPCWaypointEntry.NPC);
        }
    }
    // One flag governs both the person and the route, so setting UseSubNPC with only one of them
    // is reported. The customer below follows the same pattern.
    ContentRules::Needs(check, UseSubNPC, "SubNPC", SubNPC);
    ContentRules::Needs(check, UseSubNPC, "SubNPCWaypoint", SubNPCWaypoint);
    ContentRules::Needs(check, UseCustomer, "Customer", Customer);
    ContentRules::Needs(check, UseCustomer, "CustomerWaypoint", CustomerWaypoint);
}

// Keeps the address of the user manager's record under this block's ID, so repeated queries need
// not look it up again. Reset forgets it, and the next call fetches it anew.
const BlockEntry& GameBlock::Entry() const {
    return *entry.Get([this] { return &UserManager::Instance->GetBlock(ID); });
}

bool GameBlock::HasEntry() const {
    // StartHave wins before the record is read, so such a block is owned even with an amount of 0.
    // Its level still comes from the record.
    return StartHave || Entry().amount > 0;
}

// A requirement whose flag is off counts as met, and with both flags on both must hold. The
// district has to be opened already (HasEntry); that it could be opened is not enough.
bool GameBlock::Unlocked() const {
    if (UseOpenRequirement && !OpenRequirementBlock->HasEntry()) return false;
    if (UseOpenRequirementOpenArea) return OpenRequirementOpenArea->HasEntry();
    return true;
}

// Ownership is tested because Buy does not test it. BlockCost.Free is not consulted, so a block
// marked free still needs its Amount in the player's hands.
bool GameBlock::Buyable() const {
    return !HasEntry() && Unlocked() &&
           UserManager::Instance->IsEnoughCurrency(BlockCost.Currency->ID, BlockCost.Amount);
}

// UseRoom is not consulted, so a true answer does not say that the block has a room. Without the
// extra requirement, owning the block is enough.
bool GameBlock::UnlockedRoom() const {
    return HasEntry() && (!UseRoomOpenRequirement || RoomOpenRequirementBlock->HasEntry());
}

bool GameBlock::IsMaxLevel() const {
    // The null test comes first and makes a block without a StatLevel count as finished. With a
    // MaxLevel of 10, level 9 can still rise, while 10 and anything above it cannot.
    return !BlockUpgrade.StatLevel || Entry().level >= BlockUpgrade.StatLevel->MaxLevel;
}

// The order lets cheap refusals come first and keeps the pointers valid: CostCurrency is tested
// before its ID is read. A block without a StatLevel has already dropped out through IsMaxLevel.
bool GameBlock::Upgradable() const {
    return HasEntry() && !IsMaxLevel() && BlockUpgrade.CostCurrency &&
           UserManager::Instance->IsEnoughCurrency(BlockUpgrade.CostCurrency->ID, UpgradeCost());
}

namespace {

// A value of a curve at a level, kept in `cache`; "0" for a block without that curve.
const std::string& Cached(std::string& cache, const GameLevel* curve, int level) {
    // An empty text means "not worked out yet", which is why a block without a curve stores "0"
    // rather than nothing. The level counts only when the cache is empty; a later call with
    // another level gets the old text until Reset clears it.
    if (cache.empty()) cache = curve ? curve->Leveling(level) : "0";
    return cache;
}

}  // namespace

std::string GameBlock::UpgradeCost() const {
    return Cached(upgradeCost, BlockUpgrade.CostLevel, Entry().level);
}

std::string GameBlock::PrintUpgradeCost() const {
    // A second cache on top of upgradeCost, holding the form that CustomValueManager makes for
    // display. Both have to be cleared together, or the shown price would differ from the one that
    // Upgradable tests.
    if (printUpgradeCost.empty()) printUpgradeCost = CustomValueManager::Instance->Parse(UpgradeCost());
    return printUpgradeCost;
}

// Does not go through Cached, because the curve is asked for a run of levels instead of one. At
// level 3 with a multiple of 10 it asks for Leveling(3, 10), the steps out of levels 3 to 12.
// MaxLevel is not consulted here.
std::string GameBlock::MultipleUpgradeCost() const {
    if (multipleUpgradeCost.empty()) {
        multipleUpgradeCost =
            BlockUpgrade.CostLevel ? BlockUpgrade.CostLevel->Leveling(Entry().level, BlockLevelUpMultiple) : "0";
    }
    return multipleUpgradeCost;
}

std::string GameBlock::StatValue() const {
    return Cached(statValue, BlockUpgrade.StatLevel, Entry().level);
}

std::string GameBlock::NextStatValue() const {
    // Reads the same curve as StatValue, one level on: at level 4 that one asks for Leveling(4)
    // and this one for Leveling(5). It needs its own cache, as both values are valid at the same
    // time.
    return Cached(nextStatValue, BlockUpgrade.StatLevel, Entry().level + 1);
}

// The record and the texts are dropped before any stat is told, so a stat that reads StatValue in
// response gets the value of the new level. Any new cached value must be cleared here too. Init
// runs this as well, so the stats are also told at the start.
void GameBlock::Reset() {
    entry.Forget();
    statValue.clear();
    nextStatValue.clear();
    upgradeCost.clear();
    multipleUpgradeCost.clear();
    printUpgradeCost.clear();
    // The upgrade's stat is optional and needs the test; the rows below have a required one.
    if (BlockUpgrade.Stat) BlockUpgrade.Stat->Changed();
    for (const BlockStatData& row : Stats) row.Stat->Changed();
}

// Returns nothing, unlike Upgrade, so a caller learns the outcome from HasEntry or the events.
void GameBlock::Buy() {
    UserManager::Instance->BuyBlock(ID);
}

// A block that is not owned leaves no object behind, so this can be called for any block. The
// prefab's IBlockRoot takes over from Init; a prefab without one is still instantiated but
// receives neither the block nor the flag.
void GameBlock::Build(bool isSkipBuild) {
    if (!HasEntry() || !RootPrefab) return;
    Object& root = RootPrefab->Instantiate();
    if (IBlockRoot* blockRoot = root.Get<IBlockRoot>()) blockRoot->Init(*this, isSkipBuild);
}

// Changes nothing in the block itself. The result is the user manager's answer, and the caches
// stay as they are until Upgraded or Reset runs.
bool GameBlock::Upgrade() {
    return UserManager::Instance->UpgradeBlock(ID);
}

bool GameBlock::MultipleUpgrade() {
    return UserManager::Instance->MultipleUpgradeBlock(ID);
}

// Reset comes before the event so that listeners asking for the cost or stat value get those of
// the new level. A jump of several levels needs no special care, since the caches are simply
// emptied.
void GameBlock::Upgraded(int from, int to) {
    Reset();
    OnBlockUpgraded.Raise(*this, from, to);
}

// The event is shared by all blocks, so it passes this one along to tell the listener who is
// calling.
void GameBlock::CallNPC() {
    OnBlockNPCCalled.Raise(*this);
}
