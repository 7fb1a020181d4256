#pragma once

#include "core/singleton/Singleton.h"

class GameRoom;
class GameRoomCharacter;
class GameRoomDecoration;
class GameRoomTheme;

// The room entered last, and what is placed in it. It outlives the change from the town to the room.
class RoomManager final : public PersistentSingleton<RoomManager> {
public:
    void Enter(GameRoom& newRoom) { room = &newRoom; }
    GameRoom* Room() const { return room; }

    // The theme is saved and the room scene loaded again.
    void EquipTheme(const GameRoomTheme& theme);
    bool IsEquippedTheme(const GameRoomTheme& theme) const;
    void EquipCharacter(const GameRoomCharacter& character);
    bool IsEquippedCharacter(const GameRoomCharacter& character) const;
    // In the room's current theme.
    void EquipDecoration(const GameRoomDecoration& decoration);
    bool IsEquippedDecoration(const GameRoomDecoration& decoration) const;

private:
    GameRoomTheme* CurrentTheme() const;

    GameRoom* room = nullptr;
};
