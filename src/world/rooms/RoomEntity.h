#pragma once

#include <string>

#include "engine/scene/Component.h"

class GameRoomBreakPoint;
class Room;

// A piece of a room as a record: which template, where, and in which room. Nothing in the game writes one yet.
struct RoomItemData {
    static void Describe(Schema<RoomItemData>& schema);

    int id = 0;
    std::string prefabName;
    int kind = 0;
    float x = 0;
    float y = 0;
    int sortingOrder = 0;
    int roomId = 0;
};

// Something of a room known by its record. Spawning one takes out the entity of the same id that the room manager
// holds; it places nothing itself.
class RoomEntity : public Component {
public:
    void Spawn(Room& room, const RoomItemData& data);
    // Out of the room manager's list, and its object destroyed.
    void Remove();

    const RoomItemData& Data() const { return roomItemData; }

protected:
    void OnDestroy() override;

    RoomItemData roomItemData;
};

class RoomBg final : public RoomEntity {};
class RoomDeco final : public RoomEntity {};
class RoomNPC final : public RoomEntity {};

// A resting place inside a room; it only keeps its definition.
class RoomBreakPoint final : public Component {
public:
    void Init(GameRoomBreakPoint& breakPoint) { roomBreakPoint = &breakPoint; }
    GameRoomBreakPoint* BreakPoint() const { return roomBreakPoint; }

private:
    GameRoomBreakPoint* roomBreakPoint = nullptr;
};
