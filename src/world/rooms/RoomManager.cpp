/*
 * Carries the chosen room from one scene to the next and applies what the player equips in it.
 * Entering a room keeps it and its shown theme; the room scene later builds it through SpawnRoom.
 * Equipping a theme goes through a reload of that scene, while a character or decoration is put
 * straight into the room that stands. The lists and the equip calls work on the kept room or theme
 * and do nothing without one.
 */
#include "world/rooms/RoomManager.h"

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/rooms/GameRoom.h"
#include "GameBuilder/rooms/GameRoomCharacter.h"
#include "GameBuilder/rooms/GameRoomDecoration.h"
#include "GameBuilder/rooms/GameRoomTheme.h"
#include "core/faders/LoadingScreenManager.h"
#include "core/scenes/Statics.h"
#include "engine/assets/Schema.h"
#include "engine/scene/Template.h"
#include "world/rooms/Room.h"
#include "world/screen/TownScreen.h"

namespace {

void LoadRoomScene() {
    if (LoadingScreenManager::Instance) LoadingScreenManager::Instance->LoadGameScene(SceneNames::room);
}

}  // namespace

void RoomManager::Describe(Schema<RoomManager>& schema) {
    schema.Method("ShowPopupRoomTheme", &RoomManager::ShowPopupRoomTheme);
    schema.Method("ShowPopupRoomCharacter", &RoomManager::ShowPopupRoomCharacter);
    schema.Method("ShowPopupRoomDecoration", &RoomManager::ShowPopupRoomDecoration);
}

void RoomManager::OpenRoom(GameRoom& newRoom) {
    // The room must be kept before the scene changes, as SpawnRoom builds whatever is kept by
    // then.
    Enter(newRoom);
    LoadRoomScene();
}

void RoomManager::Enter(GameRoom& newRoom) {
    gameRoom = &newRoom;
    gameRoomTheme = newRoom.ShownTheme();
}

::Room* RoomManager::SpawnedRoom() const {
    return room;
}

void RoomManager::SpawnRoom() {
    // The old room goes first, and the handle is cleared even when no new room can be built, so
    // SpawnedRoom never gives the one before.
    if (::Room* old = room) old->Destroy();
    room = nullptr;
    if (!gameRoom || !gameRoom->RoomPrefab) return;
    // A scene of its own for the room: at the top, so that it goes with the room scene.
    Object& made = gameRoom->RoomPrefab->Instantiate();
    ::Room* spawned = made.Get<::Room>();
    if (!spawned) return;
    room = spawned;
    // Read afresh from the room, so that CurrentTheme matches what is about to be built.
    gameRoomTheme = gameRoom->ShownTheme();
    spawned->Spawn(*gameRoom);
}

void RoomManager::TestSpawnRoom() {
    if (GameRoom* first = GameDatabase::Instance->Rooms().Find(1)) {
        gameRoom = first;
        SpawnRoom();
    }
}

void RoomManager::OnCreate() {
    Singleton::OnCreate();
    // IsInstance is asked only after the base has run. A further RoomManager that is not the
    // instance does not answer for the rooms' pieces.
    if (IsInstance()) Answer();
}

void RoomManager::OnDestroy() {
    StopAnswering();
}

void RoomManager::EquipTheme(GameRoomTheme& theme) {
    if (!gameRoom) return;
    gameRoomTheme = &theme;
    // The theme is stored on the room before the reload; the standing room is not changed here.
    gameRoom->EquipTheme(theme.ID);
    LoadRoomScene();
}

void RoomManager::EquipCharacter(GameRoomCharacter& character) {
    if (!gameRoom) return;
    // Asked before the equip call, which would otherwise make the answer true each time. Equipping
    // a character that is already in the room therefore spawns no second figure.
    const bool placed = gameRoom->IsEquippedCharacter(character.ID);
    gameRoom->EquipCharacter(character.ID);
    // A character lives once in its room.
    if (!placed && room) room->SpawnCharacter(character, false);
}

void RoomManager::EquipDecoration(GameRoomDecoration& decoration) {
    // Decorations belong to the shown theme, not to the room: another theme has its own set.
    if (!gameRoomTheme) return;
    const bool placed = gameRoomTheme->IsEquippedDecoration(decoration.ID);
    gameRoomTheme->EquipDecoration(decoration.ID);
    // Without a built room, as when the lists are used after Enter alone, the choice is kept on
    // the theme and nothing is placed.
    if (!placed && room) room->SpawnDecoration(decoration, false);
}

// The theme on show: the saved one, or the start theme that stands in for a saved one the content lacks.
bool RoomManager::IsEquippedTheme(const GameRoomTheme& theme) const {
    // Compares the theme objects themselves, not their IDs.
    return gameRoom && gameRoom->ShownTheme() == &theme;
}

bool RoomManager::IsEquippedCharacter(const GameRoomCharacter& character) const {
    return gameRoom && gameRoom->IsEquippedCharacter(character.ID);
}

bool RoomManager::IsEquippedDecoration(const GameRoomDecoration& decoration) const {
    return gameRoomTheme && gameRoomTheme->IsEquippedDecoration(decoration.ID);
}

void RoomManager::ShowPopupRoomTheme() {
    if (gameRoom) TownScreen::ShowRoomTheme(*gameRoom);
}

void RoomManager::ShowPopupRoomCharacter() {
    if (gameRoom) TownScreen::ShowRoomCharacter(*gameRoom);
}

void RoomManager::ShowPopupRoomDecoration() {
    if (gameRoomTheme) TownScreen::ShowRoomDecoration(*gameRoomTheme);
}
