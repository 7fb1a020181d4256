/*
 * Decides when a pointer shared by several tutorial steps is visible and, for pointers on blocks,
 * moves the camera to it. Each look goes through Init, which hides the root and shows it again if
 * one of the listed steps is due and the kind's Check agrees. Looks are set off by enabling, by a
 * refresh of a listed step and by the building of a watched block. A pointer that was hidden
 * before the look calls Shown, from which block pointers start the routine that brings them into
 * view.
 */
#include "tutorial/triggers/TutorialMultipleTrigger.h"

#include <algorithm>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/rooms/GameRoom.h"
#include "core/camera/VCameraController.h"
#include "core/events/TutorialEvents.h"
#include "engine/assets/Schema.h"
#include "engine/render/Camera.h"
#include "tutorial/core/Tutorial.h"
#include "tutorial/core/TutorialController.h"
#include "ui/overlay/UIOverlayMenu.h"
#include "world/camera/GameBuilderCameraSettings.h"

void TutorialMultipleTrigger::Describe(Schema<TutorialMultipleTrigger>& schema) {
    schema.Required("root", &TutorialMultipleTrigger::root);
    schema.Required("ids", &TutorialMultipleTrigger::ids);
}

// The root starts hidden, so it cannot flash up before the first look, and Init then sees it as
// newly shown.
void TutorialMultipleTrigger::OnCreate() {
    if (root) root->SetActive(false);
    TutorialEvents::OnTutorialRefresh.Subscribe(this, &TutorialMultipleTrigger::TutorialRefreshed);
}

void TutorialMultipleTrigger::OnEnable() {
    Init();
    started = true;
}

void TutorialMultipleTrigger::OnDestroy() {
    Teardown();
}

void TutorialMultipleTrigger::Teardown() {
    TutorialEvents::OnTutorialRefresh.Unsubscribe(this, &TutorialMultipleTrigger::TutorialRefreshed);
}

// Refreshes that arrive before the first OnEnable are dropped, as that call looks for itself. With
// ids 3 and 4, a refresh of 4 leads to a new look and one of 9 does not.
void TutorialMultipleTrigger::TutorialRefreshed(int refreshedId) {
    if (started && std::ranges::find(ids, refreshedId) != ids.end()) Init();
}

// The old visibility is read before the root is hidden; read afterwards it would be false each
// time, and Shown would move the camera at every refresh. The first id that passes ends the
// search, so Shown runs at most once per look.
void TutorialMultipleTrigger::Init() {
    if (!root) return;
    const bool wasShown = root->IsActiveSelf();
    root->SetActive(false);
    // This return comes after the hiding, so without a manager the pointer stays off instead of
    // keeping an old state.
    if (!GameTutorialManager::Instance) return;
    for (const int id : ids) {
        const Tutorial* step = GameTutorialManager::Instance->GetTutorial(id);
        if (step && step->Ready() && !GameTutorialManager::IsClear(id) && Check()) {
            root->SetActive(true);
            if (!wasShown) Shown();
            return;
        }
    }
}

// ---- Pointers on blocks

void TutorialBlockTrigger::Describe(Schema<TutorialBlockTrigger>& schema) {
    schema.Extends<TutorialMultipleTrigger>();
    schema.Field("block", &TutorialBlockTrigger::block);
}

// The block is set first because RegisterHandler subscribes to the block it finds in the field.
// The call is virtual, so RoomTrigger adds its second subscription here.
void TutorialBlockTrigger::Block(GameBlock* newBlock) {
    block = newBlock;
    RegisterHandler();
}

// Removing the handler before adding it keeps a single subscription when the same block is set
// twice; otherwise one build would run Init twice.
void TutorialBlockTrigger::RegisterHandler() {
    if (!block) return;
    block->OnBlockBuilded.Unsubscribe(this, &TutorialBlockTrigger::BlockBuilded);
    block->OnBlockBuilded.Subscribe(this, &TutorialBlockTrigger::BlockBuilded);
}

void TutorialBlockTrigger::UnregisterHandler() {
    if (block) block->OnBlockBuilded.Unsubscribe(this, &TutorialBlockTrigger::BlockBuilded);
}

void TutorialBlockTrigger::Teardown() {
    TutorialMultipleTrigger::Teardown();
    UnregisterHandler();
}

bool TutorialMultipleTrigger::Pointing() const {
    return root && root->IsActiveSelf();
}

void TutorialBlockTrigger::Shown() {
    Run(BringIntoView());
}

// Waits at least one frame, then until the player's camera is back. The pointer may have gone or
// the scene changed meanwhile, so camera, database and Pointing are tested only after the wait.
Routine TutorialBlockTrigger::BringIntoView() {
    using Palvex::Util::VCameraController;
    // The display's bars cover a band at the top and the bottom of the view: a building there is out of view too.
    constexpr float covered = 0.2f;
    // Once a building's or a district's close-up has handed the view back to the player; the act that brought the
    // pointer out may start one in the same frame.
    do {
        co_await NextFrame();
    } while (!VCameraController::Instance || !VCameraController::Instance->PlayerCameraShown());
    const Camera* camera = Camera::Main();
    if (!camera || !GameDatabase::Instance || !Pointing()) co_return;
    Rect view = camera->View();
    // The margin is taken from the width as well as the height. A view 20 wide and 10 high loses 4
    // at each side and 2 at top and bottom, leaving 12 by 6; a block inside that leaves the camera
    // where it is.
    const Vec2 margin = view.Size() * covered;
    view.min += margin;
    view.max -= margin;
    const Vec3 at = Owner().Position();
    if (!view.Contains(Vec2(at.x, at.y))) GameDatabase::Instance->CameraSettings().Move(at);
}

bool OwnedBlockTrigger::Check() {
    return block && block->HasEntry();
}

bool RoomTrigger::Check() {
    return block && block->UnlockedRoom();
}

// The room can also open through another block, so its building must cause a look too. A block
// without such a requirement needs only the base subscription.
void RoomTrigger::RegisterHandler() {
    TutorialBlockTrigger::RegisterHandler();
    if (!block || !block->RoomOpenRequirementBlock) return;
    block->RoomOpenRequirementBlock->OnBlockBuilded.Unsubscribe(this, &RoomTrigger::BlockBuilded);
    block->RoomOpenRequirementBlock->OnBlockBuilded.Subscribe(this, &RoomTrigger::BlockBuilded);
}

void RoomTrigger::UnregisterHandler() {
    TutorialBlockTrigger::UnregisterHandler();
    if (block && block->RoomOpenRequirementBlock) {
        block->RoomOpenRequirementBlock->OnBlockBuilded.Unsubscribe(this, &RoomTrigger::BlockBuilded);
    }
}

void RoomEnterTrigger::Describe(Schema<RoomEnterTrigger>& schema) {
    schema.Extends<TutorialMultipleTrigger>();
    schema.Required("uiOverlayMenuRoom", &RoomEnterTrigger::uiOverlayMenuRoom);
    schema.Required("room", &RoomEnterTrigger::room);
}

// The menu can serve different blocks, so the one it holds now is asked for at each look. The
// room's ID is compared before the unlocking counts, and any missing link in the chain keeps the
// pointer hidden.
bool RoomEnterTrigger::Check() {
    const GameBlock* block = uiOverlayMenuRoom ? uiOverlayMenuRoom->Block() : nullptr;
    return block && block->GameRoom && room && block->GameRoom->ID == room->ID && block->UnlockedRoom();
}

// ---- The treasure box's pointer

void TutorialTreasureBoxOpenTrigger::Describe(Schema<TutorialTreasureBoxOpenTrigger>& schema) {
    schema.Required("id", &TutorialTreasureBoxOpenTrigger::id);
    schema.Required("root", &TutorialTreasureBoxOpenTrigger::root);
}

void TutorialTreasureBoxOpenTrigger::OnEnable() {
    if (root) root->SetActive(!GameTutorialManager::IsClear(id));
    started = true;
}
