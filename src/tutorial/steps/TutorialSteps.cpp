/*
 * Steps of the tutorial, each of which ties the shared flow of Tutorial to one thing in the game.
 * A step subscribes to its game events in Init and drops the same subscriptions in Clear. Events
 * that can make a step due lead to Refresh, with IsReady reading the current state, while the act
 * the step waits for leads to Complete. Steps that own a button or an object also set its
 * visibility as they are refreshed, acted on and ended.
 */
#include "tutorial/steps/TutorialSteps.h"

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/rooms/GameRoom.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "ui/displays/GameUIManager.h"
#include "world/blocks/BlockClickBehaviour.h"
#include "world/hair/GameBuilderHairSettings.h"
#include "world/mission/GameBuilderSpecialMissionSettings.h"
#include "world/treasure/GameBuilderTreasureBoxSettings.h"

namespace {

// An empty handle is passed over, so a step whose object is not there still runs its course
// without one.
void Show(const Handle<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

// The button's owner is switched, not the button component alone, so the whole object comes and
// goes with everything on it.
void Show(const Handle<Button>& button, bool on) {
    if (button) button->Owner().SetActive(on);
}

// Blocks are matched by ID rather than by address, so two objects that stand for the same block
// count as one. A null first block matches nothing, which lets callers pass the result of a failed
// lookup straight in.
bool SameBlock(const GameBlock* a, const GameBlock& b) {
    return a && a->ID == b.ID;
}

}  // namespace

// ---- UnlockTutorial

void UnlockTutorial::Describe(Schema<UnlockTutorial>& schema) {
    schema.Extends<Tutorial>();
    schema.Required("obj", &UnlockTutorial::obj);
}

// Hidden here and shown again by both ActionTutorial and EndTutorial, so a step that ends without
// having been acted on still leaves the object out.
void UnlockTutorial::RefreshTutorial() {
    Show(obj, false);
}

void UnlockTutorial::ActionTutorial() {
    Show(obj, true);
}

void UnlockTutorial::EndTutorial() {
    Show(obj, true);
}

// ---- ButtonTutorial

void ButtonTutorial::Describe(Schema<ButtonTutorial>& schema) {
    schema.Extends<Tutorial>();
    schema.Field("useOpen", &ButtonTutorial::useOpen);
    schema.Required("button", &ButtonTutorial::button);
}

// The click goes straight to Complete, with no handler of this class between. Clear has to name
// the same pair of object and method to take it off again.
void ButtonTutorial::Init() {
    if (button) button->onClick.Subscribe(this, &ButtonTutorial::Complete);
}

void ButtonTutorial::Clear() {
    if (button) button->onClick.Unsubscribe(this, &ButtonTutorial::Complete);
}

// With useOpen false the button keeps whatever visibility it had, and the step merely listens to
// it. With useOpen true it is hidden here until ActionTutorial or EndTutorial brings it back.
void ButtonTutorial::RefreshTutorial() {
    if (useOpen) Show(button, false);
}

void ButtonTutorial::ActionTutorial() {
    Show(button, true);
}

void ButtonTutorial::EndTutorial() {
    Show(button, true);
}

// ---- BuildBlockTutorial

void BuildBlockTutorial::Describe(Schema<BuildBlockTutorial>& schema) {
    schema.Extends<Tutorial>();
    schema.Required("button", &BuildBlockTutorial::button);
    schema.Required("block", &BuildBlockTutorial::block);
}

// The button may be absent, but block is followed without a test, so it must be set before Init,
// Clear or IsReady runs. Adding the block only leads to a new look at the step; it is the click
// that completes it.
void BuildBlockTutorial::Init() {
    block->OnBlockAdded.Subscribe(this, &BuildBlockTutorial::BlockAdded);
    if (button) button->onClick.Subscribe(this, &BuildBlockTutorial::Complete);
}

void BuildBlockTutorial::Clear() {
    block->OnBlockAdded.Unsubscribe(this, &BuildBlockTutorial::BlockAdded);
    if (button) button->onClick.Unsubscribe(this, &BuildBlockTutorial::Complete);
}

// Reads the block's present state instead of waiting for the event, so a block that was added
// before Init subscribed counts as well.
bool BuildBlockTutorial::IsReady() const {
    return block->HasEntry();
}

void BuildBlockTutorial::BlockAdded(GameBlock& added) {
    if (SameBlock(block, added)) Refresh();
}

void BuildBlockTutorial::RefreshTutorial() {
    Show(button, false);
}

void BuildBlockTutorial::ActionTutorial() {
    Show(button, true);
}

// Shows the button even if ActionTutorial never ran, since RefreshTutorial may have hidden it and
// the player needs it after the tutorial.
void BuildBlockTutorial::EndTutorial() {
    Show(button, true);
}

// ---- BlockProductionTutorial

void BlockProductionTutorial::Describe(Schema<BlockProductionTutorial>& schema) {
    schema.Extends<Tutorial>();
    schema.Required("hairSettings", &BlockProductionTutorial::hairSettings);
}

void BlockProductionTutorial::Init() {
    hairSettings->OnHairProduced.Subscribe(this, &BlockProductionTutorial::Complete);
}

void BlockProductionTutorial::Clear() {
    hairSettings->OnHairProduced.Unsubscribe(this, &BlockProductionTutorial::Complete);
}

// ShowTutorial here and HideTutorial in CompleteTutorial form a pair: whatever the first changes
// in the interface lasts until the second. Both pass quietly over a missing GameUIManager, as when
// no interface is loaded.
void BlockProductionTutorial::ActionTutorial() {
    if (GameUIManager::Instance) GameUIManager::Instance->ShowTutorial();
}

void BlockProductionTutorial::CompleteTutorial() {
    if (GameUIManager::Instance) GameUIManager::Instance->HideTutorial();
}

// ---- ProductionSellTutorial

void ProductionSellTutorial::Describe(Schema<ProductionSellTutorial>& schema) {
    schema.Extends<Tutorial>();
    schema.Required("hairSettings", &ProductionSellTutorial::hairSettings);
}

// OnHairSold completes the step directly, without a look at what was sold, so the first sale after
// Init is enough.
void ProductionSellTutorial::Init() {
    hairSettings->OnHairSold.Subscribe(this, &ProductionSellTutorial::Complete);
}

void ProductionSellTutorial::Clear() {
    hairSettings->OnHairSold.Unsubscribe(this, &ProductionSellTutorial::Complete);
}

// ---- HairProduceSpeedUpTutorial

void HairProduceSpeedUpTutorial::Describe(Schema<HairProduceSpeedUpTutorial>& schema) {
    schema.Extends<Tutorial>();
    schema.Required("button", &HairProduceSpeedUpTutorial::button);
    schema.Required("hairSettings", &HairProduceSpeedUpTutorial::hairSettings);
}

// The unlocking only calls Refresh, which looks at the step again; the click calls Complete.
// Swapping the two would finish the step before the player had touched the button.
void HairProduceSpeedUpTutorial::Init() {
    hairSettings->OnHairProduceSpeedUpUnlocked.Subscribe(this, &HairProduceSpeedUpTutorial::Refresh);
    if (button) button->onClick.Subscribe(this, &HairProduceSpeedUpTutorial::Complete);
}

void HairProduceSpeedUpTutorial::Clear() {
    hairSettings->OnHairProduceSpeedUpUnlocked.Unsubscribe(this, &HairProduceSpeedUpTutorial::Refresh);
    if (button) button->onClick.Unsubscribe(this, &HairProduceSpeedUpTutorial::Complete);
}

// Holds for a speed-up unlocked in an earlier session too, for which OnHairProduceSpeedUpUnlocked
// need not be raised again.
bool HairProduceSpeedUpTutorial::IsReady() const {
    return hairSettings->Unlocked();
}

// ---- SpecialMissionTutorial

void SpecialMissionTutorial::Describe(Schema<SpecialMissionTutorial>& schema) {
    schema.Extends<Tutorial>();
    schema.Required("button", &SpecialMissionTutorial::button);
    schema.Required("specialMissionSettings", &SpecialMissionTutorial::specialMissionSettings);
}

// Two signals with two roles: the mission being shown makes the step worth another look, and the
// click on its button completes it. The button's visibility is left alone here.
void SpecialMissionTutorial::Init() {
    specialMissionSettings->OnSpecialMissionShown.Subscribe(this, &SpecialMissionTutorial::Refresh);
    if (button) button->onClick.Subscribe(this, &SpecialMissionTutorial::Complete);
}

void SpecialMissionTutorial::Clear() {
    specialMissionSettings->OnSpecialMissionShown.Unsubscribe(this, &SpecialMissionTutorial::Refresh);
    if (button) button->onClick.Unsubscribe(this, &SpecialMissionTutorial::Complete);
}

bool SpecialMissionTutorial::IsReady() const {
    return specialMissionSettings->IsShow();
}

// ---- BankTutorial

void BankTutorial::Describe(Schema<BankTutorial>& schema) {
    schema.Extends<Tutorial>();
    schema.Required("block", &BankTutorial::block);
}

// OnBlockAdded belongs to this one block, but OnBlockClicked is static and shared by all blocks,
// so BlockClicked has to sort out the clicks meant for this step.
void BankTutorial::Init() {
    block->OnBlockAdded.Subscribe(this, &BankTutorial::BlockAdded);
    BlockClickBehaviour::OnBlockClicked.Subscribe(this, &BankTutorial::BlockClicked);
}

// The static click event outlives any single step, so a subscription left on it would go on
// calling this one after Clear.
void BankTutorial::Clear() {
    block->OnBlockAdded.Unsubscribe(this, &BankTutorial::BlockAdded);
    BlockClickBehaviour::OnBlockClicked.Unsubscribe(this, &BankTutorial::BlockClicked);
}

bool BankTutorial::IsReady() const {
    return block->HasEntry();
}

void BankTutorial::BlockAdded(GameBlock& added) {
    if (SameBlock(block, added)) Refresh();
}

// A tap on another building is ignored. With block ID 5, a click on block 8 does nothing and a
// click on block 5 completes the step.
void BankTutorial::BlockClicked(Object&, GameBlock& clicked) {
    if (SameBlock(block, clicked)) Complete();
}

// ---- StationTutorial

void StationTutorial::Describe(Schema<StationTutorial>& schema) {
    schema.Extends<Tutorial>();
    schema.Required("block", &StationTutorial::block);
}

// Listens for the building of the block, not for its being added as BankTutorial does, so the new
// look comes when the building stands there to be tapped.
void StationTutorial::Init() {
    block->OnBlockBuilded.Subscribe(this, &StationTutorial::BlockBuilded);
    BlockClickBehaviour::OnBlockClicked.Subscribe(this, &StationTutorial::BlockClicked);
}

void StationTutorial::Clear() {
    block->OnBlockBuilded.Unsubscribe(this, &StationTutorial::BlockBuilded);
    BlockClickBehaviour::OnBlockClicked.Unsubscribe(this, &StationTutorial::BlockClicked);
}

bool StationTutorial::IsReady() const {
    return block->HasEntry();
}

// A build with isSkipBuild set causes no Refresh from here. IsReady does not depend on that flag,
// so an owned block still counts as ready whenever the step is looked at for another reason.
void StationTutorial::BlockBuilded(GameBlock& built, bool isSkipBuild) {
    if (!isSkipBuild && SameBlock(block, built)) Refresh();
}

void StationTutorial::BlockClicked(Object&, GameBlock& clicked) {
    if (SameBlock(block, clicked)) Complete();
}

// ---- RoomTutorial

void RoomTutorial::Describe(Schema<RoomTutorial>& schema) {
    schema.Extends<Tutorial>();
    schema.Required("room", &RoomTutorial::room);
}

// Walks the blocks in database order and returns the first whose room has the same ID. If the
// blocks lead to rooms 4, none, 7 and 7, a search for room 7 gives the third block; the second is
// skipped by the null test and the fourth is never reached.
GameBlock* RoomTutorial::BlockOf(const GameRoom& room) {
    if (!GameDatabase::Instance) return nullptr;
    for (GameBlock* block : GameDatabase::Instance->Blocks()) {
        if (block->GameRoom && block->GameRoom->ID == room.ID) return block;
    }
    return nullptr;
}

// Only the room's unlocking triggers a new look; the block is not stored but found again through
// BlockOf each time, so nothing here has to be kept in step with the database.
void RoomTutorial::Init() {
    room->OnRoomUnlocked.Subscribe(this, &RoomTutorial::Refresh);
    BlockClickBehaviour::OnBlockClicked.Subscribe(this, &RoomTutorial::BlockClicked);
}

void RoomTutorial::Clear() {
    room->OnRoomUnlocked.Unsubscribe(this, &RoomTutorial::Refresh);
    BlockClickBehaviour::OnBlockClicked.Unsubscribe(this, &RoomTutorial::BlockClicked);
}

bool RoomTutorial::IsReady() const {
    // Without a block to enter by, the room cannot be reached.
    const GameBlock* block = BlockOf(*room);
    return block && block->UnlockedRoom();
}

// If no block leads to the room, BlockOf gives null, SameBlock is false and no click can complete
// the step.
void RoomTutorial::BlockClicked(Object&, GameBlock& clicked) {
    if (SameBlock(BlockOf(*room), clicked)) Complete();
}

// ---- TreasureBoxOpenTutorial

void TreasureBoxOpenTutorial::Describe(Schema<TreasureBoxOpenTutorial>& schema) {
    schema.Extends<Tutorial>();
    schema.Required("treasureBoxSettings", &TreasureBoxOpenTutorial::treasureBoxSettings);
}

// The event completes the step without comparing boxes, so it does not matter which one was
// opened.
void TreasureBoxOpenTutorial::Init() {
    treasureBoxSettings->OnTreasureBoxOpend.Subscribe(this, &TreasureBoxOpenTutorial::Complete);
}

void TreasureBoxOpenTutorial::Clear() {
    treasureBoxSettings->OnTreasureBoxOpend.Unsubscribe(this, &TreasureBoxOpenTutorial::Complete);
}
