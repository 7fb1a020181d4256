#include "world/rooms/RoomManager.h"

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/rooms/GameRoom.h"
#include "GameBuilder/rooms/GameRoomCharacter.h"
#include "GameBuilder/rooms/GameRoomDecoration.h"
#include "GameBuilder/rooms/GameRoomTheme.h"
#include "core/faders/LoadingScreenManager.h"
#include "core/launch/Statics.h"

void RoomManager::EquipTheme(const GameRoomTheme& theme) {
    if (!room) return;
    room->EquipTheme(theme.ID);
    if (LoadingScreenManager::Instance) LoadingScreenManager::Instance->LoadGameScene(SceneNames::room);
}

bool RoomManager::IsEquippedTheme(const GameRoomTheme& theme) const {
    return room && room->IsEquippedTheme(theme.ID);
}

void RoomManager::EquipCharacter(const GameRoomCharacter& character) {
    if (room) room->EquipCharacter(character.ID);
}

bool RoomManager::IsEquippedCharacter(const GameRoomCharacter& character) const {
    return room && room->IsEquippedCharacter(character.ID);
}

GameRoomTheme* RoomManager::CurrentTheme() const {
    return room ? GameDatabase::Instance->RoomThemes().Find(room->EquipThemeId()) : nullptr;
}

void RoomManager::EquipDecoration(const GameRoomDecoration& decoration) {
    if (GameRoomTheme* theme = CurrentTheme()) theme->EquipDecoration(decoration.ID);
}

bool RoomManager::IsEquippedDecoration(const GameRoomDecoration& decoration) const {
    const GameRoomTheme* theme = CurrentTheme();
    return theme && theme->IsEquippedDecoration(decoration.ID);
}
