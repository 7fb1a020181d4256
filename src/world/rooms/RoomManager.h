#pragma once

#include <vector>

#include "GameBuilder/rooms/IRoomEquipment.h"
#include "core/singleton/Singleton.h"

class GameRoom;
class GameRoomCharacter;
class GameRoomDecoration;
class GameRoomTheme;
class Room;
class RoomEntity;

// The room entered last, the theme shown in it, and the room built in the room scene. It sits on the start-up object,
// so that the room chosen in the town is still known in the room scene.
class RoomManager final : public Singleton<RoomManager>, public IRoomEquipment {
public:
    static void Describe(Schema<RoomManager>& schema);

    // Keeps the room and its shown theme, and loads the room scene.
    void OpenRoom(GameRoom& room);
    // Keeps the room and its shown theme, for the lists to work on, without a change of scene.
    void Enter(GameRoom& room);
    // Builds the kept room in the scene, in place of one built before.
    void SpawnRoom();
    // The theme is saved and the room scene loaded again.
    void EquipTheme(GameRoomTheme& theme) override;
    // Saved once, and placed at once in the running room.
    void EquipCharacter(GameRoomCharacter& character) override;
    // In the shown theme; saved once, and placed at once in the running room.
    void EquipDecoration(GameRoomDecoration& decoration) override;
    bool IsEquippedTheme(const GameRoomTheme& theme) const override;
    bool IsEquippedCharacter(const GameRoomCharacter& character) const override;
    bool IsEquippedDecoration(const GameRoomDecoration& decoration) const override;

    // The room display's three lists.
    void ShowPopupRoomTheme();
    void ShowPopupRoomCharacter();
    void ShowPopupRoomDecoration();

    // For tests and tools: build the kept room, or the room of ID 1.
    void Init() { SpawnRoom(); }
    void TestSpawnRoom();

    GameRoom* CurrentRoom() const { return gameRoom; }
    GameRoomTheme* CurrentTheme() const { return gameRoomTheme; }
    // The room built in the running room scene, or null.
    ::Room* SpawnedRoom() const;
    // Room entities by their data; nothing in the game adds to it.
    std::vector<RoomEntity*>& RoomItems() { return roomItems; }

private:
    // It answers the rooms' pieces while it is the manager.
    void OnCreate() override;
    void OnDestroy() override;

    GameRoom* gameRoom = nullptr;
    GameRoomTheme* gameRoomTheme = nullptr;
    Handle<::Room> room;
    std::vector<RoomEntity*> roomItems;
};
