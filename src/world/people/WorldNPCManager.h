#pragma once

#include <vector>

#include "core/singleton/Singleton.h"

class GameBlock;
class GameBreakPoint;
class GameNPC;
class Template;
class WaypointTemplate;
class WorldNPC;

// Sends townspeople between the blocks that call for them and those that offer them, sends room characters to rest at
// the town's break points, and spawns passers-by. Walkers go under the area, which a WorldNPCArea in the town sets;
// without one nobody is sent.
class WorldNPCManager final : public Singleton<WorldNPCManager> {
public:
    // A room character waiting for a rest: its room's block and its townsperson. Compared by identity.
    struct RoomWorldNPCData {
        GameBlock* block = nullptr;
        GameNPC* npc = nullptr;
    };

    static void Describe(Schema<WorldNPCManager>& schema);

    // At the town's start: nobody is offered, called or waiting for a rest.
    void Init();
    void InitBreakPoint();
    // Offers the block's townsperson, if the block sends people at all.
    void AddNPCBlock(GameBlock& from);
    // The block waits for a visit.
    void AddCallBlock(GameBlock& to);
    // Pairs the first calling block that an offering block serves, and sends that one visit.
    void Call();
    // The first offering block with a route to this one, or null.
    GameBlock* GetFrom(const GameBlock& to) const;
    void CreateWorldNPC(GameBlock& from, GameBlock& to);
    // A townsperson walking home to its block; null without an area.
    WorldNPC* SpawnNPC(GameBlock& from);
    // A passer-by; null without an area.
    WorldNPC* SpawnNPC(GameNPC& npc, WaypointTemplate& route);
    // The same at the top level, arriving with its shot first.
    WorldNPC* SpawnNPCTest(GameBlock& block);
    WorldNPC* SpawnNPCTest(GameNPC& npc, WaypointTemplate& route);

    // A break point is free again.
    void AddBreakPoint(GameBreakPoint& breakPoint);
    // A room character would like a rest. The record must outlive its wait; its owner keeps it.
    void AddRoomNPC(RoomWorldNPCData& roomWorldNPC);
    // Pairs the first free break point that a waiting character may use, and sends that one.
    void CallRoom();
    // The first waiting character of the first of the break point's blocks that has one, or null.
    static RoomWorldNPCData* FindRoomWorldNPC(const GameBreakPoint& breakPoint,
                                              const std::vector<RoomWorldNPCData*>& waiting);

    Object* Area() const { return area; }
    void SetArea(Object* newArea) { area = newArea; }
    const std::vector<GameBlock*>& FromBlocks() const { return fromBlocks; }
    const std::vector<GameBlock*>& ToBlocks() const { return toBlocks; }
    const std::vector<GameBreakPoint*>& BreakPoints() const { return breakPoints; }
    const std::vector<RoomWorldNPCData*>& RoomWorldNPCs() const { return roomWorldNPCs; }

    Template* worldNPCPrefab = nullptr;
    Template* roomWorldNPCPrefab = nullptr;

private:
    // Hears every block that calls for a visit.
    void OnCreate() override;
    void OnDestroy() override;
    WorldNPC* Make(Object* parent) const;

    Handle<Object> area;
    std::vector<GameBlock*> fromBlocks;
    std::vector<GameBlock*> toBlocks;
    std::vector<GameBreakPoint*> breakPoints;
    std::vector<RoomWorldNPCData*> roomWorldNPCs;
};

// Makes its object the parent of the town's walkers while it exists.
class WorldNPCArea final : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override;
};
