#pragma once

#include <vector>

#include "core/singleton/Singleton.h"

class GameBlock;
class GameNPC;
class Template;
class WaypointTemplate;
class WorldNPC;

// Sends townspeople between the blocks that call for them and those that offer them, and spawns passers-by. Walkers go
// under the area, which a WorldNPCArea in the town sets; without one nobody is sent.
class WorldNPCManager final : public Singleton<WorldNPCManager> {
public:
    static void Describe(Schema<WorldNPCManager>& schema);

    // At the town's start: nobody is offered or called.
    void Init();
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

    Object* Area() const { return area; }
    void SetArea(Object* newArea) { area = newArea; }
    const std::vector<GameBlock*>& FromBlocks() const { return fromBlocks; }
    const std::vector<GameBlock*>& ToBlocks() const { return toBlocks; }

    Template* worldNPCPrefab = nullptr;

private:
    WorldNPC* Make(Object* parent) const;

    Handle<Object> area;
    std::vector<GameBlock*> fromBlocks;
    std::vector<GameBlock*> toBlocks;
};

// Makes its object the parent of the town's walkers while it exists.
class WorldNPCArea final : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override;
};
