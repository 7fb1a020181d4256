/*
 * Records the room as the current scene and sets it up when the boot reports.
 */
#include "launch/RoomController.h"

#include "core/scenes/Statics.h"
#include "launch/GameBuilderEssential.h"
#include "tutorial/core/TutorialController.h"
#include "ui/displays/GameUIManager.h"
#include "world/rooms/RoomManager.h"

void RoomController::OnStart() {
    // Set before Initialize, which on a booted game calls OnEssentialInitalized before it returns;
    // the set-up would otherwise run under the previous scene's id.
    Statics::SCENE_ID = Statics::roomSceneId;
    GameBuilderEssential::Initialize(this);
}

void RoomController::OnEssentialInitalized() {
    if (GameTutorialManager::Instance) GameTutorialManager::Instance->RefreshTutorial();
    if (RoomManager::Instance) RoomManager::Instance->SpawnRoom();
    if (GameUIManager::Instance) GameUIManager::Instance->SettingRoom();
}
