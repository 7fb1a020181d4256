#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "world/blocks/IBlockTutorialPointer.h"

class GameBlock;
class GameRoom;
class UIOverlayMenuRoom;

// A pointer for several steps, in order: it shows while any of them is the one to do and the kind's test holds. It
// sends nothing.
class TutorialMultipleTrigger : public Component {
public:
    static void Describe(Schema<TutorialMultipleTrigger>& schema);

    // Looks again.
    void Init();
    const std::vector<int>& Ids() const { return ids; }

protected:
    virtual bool Check() { return true; }
    virtual void Teardown();
    // Its pointer has just come out.
    virtual void Shown() {}
    bool Pointing() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void TutorialRefreshed(int refreshedId);

    Handle<Object> root;
    std::vector<int> ids;
    bool started = false;
};

// The pointer a block wears once built, which looks again each time the block is built. As it comes out it brings a
// block that is out of view into the middle of it, so that a step never asks for a tap on a building that the player
// cannot see.
class TutorialBlockTrigger : public TutorialMultipleTrigger, public IBlockTutorialPointer {
public:
    static void Describe(Schema<TutorialBlockTrigger>& schema);

    GameBlock* Block() const { return block; }
    // The building sets itself as it places the pointer.
    void Block(GameBlock* newBlock) override;

protected:
    virtual void RegisterHandler();
    virtual void UnregisterHandler();
    void Teardown() override;
    void Shown() override;
    Routine BringIntoView();
    void BlockBuilded() { Init(); }

    GameBlock* block = nullptr;
};

// Shows only on a block that is owned.
class OwnedBlockTrigger : public TutorialBlockTrigger {
protected:
    bool Check() override;
};

class BankTrigger final : public OwnedBlockTrigger {};
class ZandlerTrigger final : public OwnedBlockTrigger {};
class MonopolyTrigger final : public OwnedBlockTrigger {};
class MusicTrigger final : public OwnedBlockTrigger {};
class StationTrigger final : public OwnedBlockTrigger {};

// Shows once its block's room may be entered, and looks again when the room's requirement is built.
class RoomTrigger final : public TutorialBlockTrigger {
protected:
    bool Check() override;
    void RegisterHandler() override;
    void UnregisterHandler() override;
};

// On the room button of a block's menu: shows for the block that leads to its room, once that may be entered.
class RoomEnterTrigger final : public TutorialMultipleTrigger {
public:
    static void Describe(Schema<RoomEnterTrigger>& schema);

protected:
    bool Check() override;

private:
    Handle<UIOverlayMenuRoom> uiOverlayMenuRoom;
    GameRoom* room = nullptr;
};

// Shows until its id is cleared, looked at each time it is switched on.
class TutorialTreasureBoxOpenTrigger final : public Component {
public:
    static void Describe(Schema<TutorialTreasureBoxOpenTrigger>& schema);

    int Id() const { return id; }

private:
    void OnEnable() override;

    int id = 0;
    Handle<Object> root;
    bool started = false;
};
