/*
 * Starts the room scene: it records the scene's ID, hands itself to the shared start-up, and in
 * its follow-up step refreshes the tutorial, builds the room and then sets up the interface for
 * it.
 */
#include "world/rooms/RoomController.h"

#include "core/launch/GameBuilderEssential.h"
#include "core/launch/Statics.h"
#include "tutorial/core/TutorialController.h"
#include "ui/displays/GameUIManager.h"
#include "world/rooms/RoomManager.h"

void RoomController::OnStart() {
    Statics::SCENE_ID = Statics::roomSceneId;
    GameBuilderEssential::Initialize(this);
}

void RoomController::OnEssentialInitalized() {
    // A manager that is absent only has its own step skipped.
    if (GameTutorialManager::Instance) GameTutorialManager::Instance->RefreshTutorial();
    if (RoomManager::Instance) RoomManager::Instance->SpawnRoom();
    if (GameUIManager::Instance) GameUIManager::Instance->SettingRoom();
}
