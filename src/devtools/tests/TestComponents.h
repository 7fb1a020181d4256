#pragma once

#include <string>
#include <vector>

#include "core/singleton/Singleton.h"
#include "engine/scene/Routine.h"

class Animator;
class GameBlock;
class GameCar;
class GameItem;
class Text;

// Components that developers drop into a scene to watch one mechanism alone. Nothing in the game makes them.

// Random traffic: every `minTime` to `maxTime` seconds, the first on the first frame that has cars, a car of the
// content is made and given its definition, which leaves it hidden and still until something sends it off.
class TestCar final : public Singleton<TestCar> {
public:
    static void Describe(Schema<TestCar>& schema);
    void Init();

private:
    void OnStart() override { Init(); }
    void Update() override;

    float minTime = 5;
    float maxTime = 15;
    float timer = 0;
    std::vector<GameCar*> gameCars;
    bool isInited = false;
};

// Walks a square of `waypointDistance` from where it starts, for ever: up, right, down and back, telling its animation
// controller the direction and speed.
class DebugMovement final : public Component {
public:
    static void Describe(Schema<DebugMovement>& schema);

private:
    void OnStart() override;
    void Update() override;

    float speed = 1;
    float waypointDistance = 5;
    Handle<Animator> animator;
    std::vector<Vec3> waypoints;
    Vec3 direction{};
    int currentWaypoint = 0;
};

// Once a second: the item's name, the short form of sixty of it, and that amount in full.
class ItemText final : public Component {
public:
    static void Describe(Schema<ItemText>& schema);

private:
    void OnStart() override;
    Routine Refresh();

    GameItem* item = nullptr;
    float time = 0;  // Not read.
    Handle<Text> text;
};

// Hides the interface and test-spawns a block's townsperson on the block's route, when asked with a block.
class BlockSpawnNPCBehaviour final : public Component {
public:
    static void Describe(Schema<BlockSpawnNPCBehaviour>& schema);
    void Init(GameBlock& gameBlock);

private:
    Routine Spawn();

    bool IsRun = false;
    GameBlock* block = nullptr;
};

// Numbers to try big-number printing with by hand.
class bigintegertest final : public Component {
public:
    static void Describe(Schema<bigintegertest>& schema);
    void Test1() {}

private:
    std::string str;
    float multiple = 0;
    int exponent = 0;
};
