#pragma once

#include "engine/base/Math.h"

class GameBlock;
class GameItem;
class GameLevel;
class GameStat;
class InstallationTemplate;
template <class T>
class Schema;

// A block that must be owned and have reached a level.
struct BlockLevelRequirement {
    static void Describe(Schema<BlockLevelRequirement>& schema);

    bool IsMet() const;

    GameBlock* Block = nullptr;
    int Level = 0;
};

// One piece that a character or a decoration puts into the room.
struct RoomInstallData {
    static void Describe(Schema<RoomInstallData>& schema);

    ::InstallationTemplate* InstallationTemplate = nullptr;
    Vec3 InstallPosition;
    Vec3 InstallScale{1};
};

// What the levels of a character or a decoration give and cost.
struct RoomUpgradeData {
    static void Describe(Schema<RoomUpgradeData>& schema);

    GameStat* Stat = nullptr;
    GameLevel* StatLevel = nullptr;
    GameItem* CostItem = nullptr;
    GameLevel* CostLevel = nullptr;  // Its MaxLevel is the item's.
};
