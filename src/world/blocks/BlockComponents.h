#pragma once

#include "world/blocks/BlockClickBehaviour.h"
#include "world/blocks/BlockFunctionBehaviour.h"

class Animator;
class BlockRoot;
class DecorationRoot;
class GameBlock;
class GameBuilderDatabaseEntry;
class GameBuilderTreasureBoxSettings;
class NPCRoot;

// The townsperson seen inside a block, and its arrival after a purchase.
class BlockInOutBehaviour final : public Component {
public:
    void Init(GameBlock& block, Object& blockVisual, Animator* blockAnimator, bool isSkipBuild);
    // The block's townsperson is in place.
    bool Inited() const { return inited; }
    void SetActiveNPC(bool active);
    Object* InsideNPCVisual() const { return insideNPCVisual; }

private:
    void OnDestroy() override;
    void Enter();
    void Exit();
    void StateChanged(int state);
    void SetState(int state);
    void Settle();
    Routine Spawn();
    Routine SubSpawn(bool outAlready);
    // Sends the second townsperson out, the share of the stroll already walked; returns the seconds since it set off.
    float Stroll(float shareWalked);

    GameBlock* block = nullptr;
    Handle<Animator> animator;
    Handle<Object> insideNPCVisual;
    bool inited = false;
};

// Shows the block's effect at each upgrade.
class BlockUpgradeBehaviour final : public Component {
public:
    void Init(GameBlock& block);

private:
    void OnDestroy() override;
    void BlockUpgraded();

    GameBlock* block = nullptr;
};

// Holds the block's tutorial pointer.
class BlockTutorialBehaviour final : public Component {
public:
    void Init(GameBlock& block);

private:
    GameBlock* block = nullptr;
};

// Stills what is off screen: the animator of a block or of a townsperson, and a decoration's look.
class Developer_BecameInvisible final : public Component {
public:
    static void Describe(Schema<Developer_BecameInvisible>& schema);

    Handle<BlockRoot> blockRoot;
    Handle<NPCRoot> npcRoot;
    Handle<DecorationRoot> decorationRoot;

private:
    void OnCreate() override;
    void Switch(bool visible);
};

// The bandstand's feature: the music player is announced when it is built.
class MusicBehaviour final : public BlockFunctionBehaviour {
public:
    static void Describe(Schema<MusicBehaviour>& schema);

    void Init(GameBlock& block, bool isSkipBuild) override;

    // The music player's settings, of which the banner shows the icon and the name.
    GameBuilderDatabaseEntry* musicSettings = nullptr;
};

// The treasure box's feature: the box is announced when its block is built.
class TreasureBoxBehaviour final : public BlockFunctionBehaviour {
public:
    static void Describe(Schema<TreasureBoxBehaviour>& schema);

    void Init(GameBlock& block, bool isSkipBuild) override;

    GameBuilderTreasureBoxSettings* treasureBoxSettings = nullptr;
};
