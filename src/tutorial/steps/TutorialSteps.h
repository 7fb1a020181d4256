#pragma once

#include "tutorial/core/Tutorial.h"

class Button;
class GameBlock;
class GameBuilderHairSettings;
class GameBuilderSpecialMissionSettings;
class GameBuilderTreasureBoxSettings;
class GameHair;
class GameRoom;

// Done by its pointer, like a basic step; it stands for a room's first visit.
class RoomEnterTutorial final : public BasicTutorial {};

// Brings an object out once it is the step to do, and leaves it out for good once cleared.
class UnlockTutorial final : public BasicTutorial {
public:
    static void Describe(Schema<UnlockTutorial>& schema);

protected:
    void RefreshTutorial() override;
    void ActionTutorial() override;
    void EndTutorial() override;

private:
    Handle<Object> obj;
};

// Done by a click of its button, which, with useOpen, stays hidden until the step is due.
class ButtonTutorial final : public BasicTutorial {
public:
    static void Describe(Schema<ButtonTutorial>& schema);

protected:
    void Init() override;
    void Clear() override;
    void RefreshTutorial() override;
    void ActionTutorial() override;
    void EndTutorial() override;

private:
    bool useOpen = false;
    Handle<Button> button;
};

// Due once the block is owned; its button hides until then and is done by a click.
class BuildBlockTutorial final : public BasicTutorial {
public:
    static void Describe(Schema<BuildBlockTutorial>& schema);

protected:
    void Init() override;
    void Clear() override;
    bool IsReady() const override;
    void RefreshTutorial() override;
    void ActionTutorial() override;
    void EndTutorial() override;

private:
    void BlockAdded(GameBlock& added);

    Handle<Button> button;
    GameBlock* block = nullptr;
};

// The first wig: the interface steps aside while the step waits for any product, and comes back with it.
class BlockProductionTutorial final : public BasicTutorial {
public:
    static void Describe(Schema<BlockProductionTutorial>& schema);

protected:
    void Init() override;
    void Clear() override;
    void ActionTutorial() override;
    void CompleteTutorial() override;

private:
    GameBuilderHairSettings* hairSettings = nullptr;
};

// Done by the first product sold with a tap.
class ProductionSellTutorial final : public BasicTutorial {
public:
    static void Describe(Schema<ProductionSellTutorial>& schema);

protected:
    void Init() override;
    void Clear() override;

private:
    GameBuilderHairSettings* hairSettings = nullptr;
};

// Due once the speed-up is open, done by a click of its button, which the speed-up shows by itself.
class HairProduceSpeedUpTutorial final : public BasicTutorial {
public:
    static void Describe(Schema<HairProduceSpeedUpTutorial>& schema);

protected:
    void Init() override;
    void Clear() override;
    bool IsReady() const override;

private:
    Handle<Button> button;
    GameBuilderHairSettings* hairSettings = nullptr;
};

// Due once the special mission is shown, done by a click of its button, which the mission shows by itself.
class SpecialMissionTutorial final : public BasicTutorial {
public:
    static void Describe(Schema<SpecialMissionTutorial>& schema);

protected:
    void Init() override;
    void Clear() override;
    bool IsReady() const override;

private:
    Handle<Button> button;
    GameBuilderSpecialMissionSettings* specialMissionSettings = nullptr;
};

// Due once the block is owned, done by a tap on it.
class BankTutorial final : public BasicTutorial {
public:
    static void Describe(Schema<BankTutorial>& schema);

protected:
    void Init() override;
    void Clear() override;
    bool IsReady() const override;

private:
    void BlockAdded(GameBlock& added);
    void BlockClicked(Object& blockObject, GameBlock& clicked);

    GameBlock* block = nullptr;
};

// Due once the block is owned, looked at again when it is built before the player's eyes, done by a tap on it.
class StationTutorial final : public BasicTutorial {
public:
    static void Describe(Schema<StationTutorial>& schema);

protected:
    void Init() override;
    void Clear() override;
    bool IsReady() const override;

private:
    void BlockBuilded(GameBlock& built, bool isSkipBuild);
    void BlockClicked(Object& blockObject, GameBlock& clicked);

    GameBlock* block = nullptr;
};

// Due once the block that leads to the room may be entered, done by a tap on that block.
class RoomTutorial final : public BasicTutorial {
public:
    static void Describe(Schema<RoomTutorial>& schema);

    // The first block of the database that leads to the room, or null.
    static GameBlock* BlockOf(const GameRoom& room);

protected:
    void Init() override;
    void Clear() override;
    bool IsReady() const override;

private:
    void BlockClicked(Object& blockObject, GameBlock& clicked);

    GameRoom* room = nullptr;
};

// Done by any treasure box opened.
class TreasureBoxOpenTutorial final : public BasicTutorial {
public:
    static void Describe(Schema<TreasureBoxOpenTutorial>& schema);

protected:
    void Init() override;
    void Clear() override;

private:
    GameBuilderTreasureBoxSettings* treasureBoxSettings = nullptr;
};
