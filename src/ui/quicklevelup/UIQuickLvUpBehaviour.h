#pragma once

#include <string>

#include "core/pools/ObjectPool.h"
#include "engine/scene/Routine.h"

class Animator;
class AudioClip;
class GameBlock;
class GameBuilderBlockSettings;
class Image;
class Text;
class UIPoolParticle;

// The button of the town's display that upgrades the cheapest block that the quick level-up currency can pay for now.
// A tap upgrades once; holding it upgrades again and again, faster after five, until the finger is lifted or the
// price cannot be paid.
class UIQuickLvUpBehaviour final : public Component {
public:
    static void Describe(Schema<UIQuickLvUpBehaviour>& schema);

    // Bound to the town display's init. Reads nothing before the boot is done.
    void Init() { SetUI(); }
    void SetUI();
    // The block settings' choice, or none.
    void Changed(GameBlock* block);
    // Bound to the button's click, pointer-down and pointer-up.
    void ClickUpgrade();
    void HoldDownUpgrade();
    void EndUpgrade();
    bool Upgrade();

    GameBlock* CurrentBlock() const { return currentBlock; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void PopParticle();
    Routine Hold();

    Handle<Object> root;
    Handle<Image> iconImage;
    Handle<Text> levelText;
    Handle<Image> upgradeCostIconImage;
    Handle<Text> upgradeCostText;
    Handle<Animator> animator;
    Handle<UIPoolParticle> poolParticle;
    AudioClip* upgradAudioClip = nullptr;
    GameBuilderBlockSettings* blockSettings = nullptr;
    GameBlock* currentBlock = nullptr;
    bool isHoldDown = false;
    int holdCount = 0;
};

// What a level-up message says: the block's name, translated, and its levels before and after.
struct UIPoolLevelUpSequentialInfo {
    std::string targetName;
    int from = 0;
    int to = 0;
};

class UIItemLevelUpSequential;
class UIPoolLevelUpSequential;

// The pool's record of one message.
class UIObjectLevelUpSequential final
    : public PoolObject<UIPoolLevelUpSequential, UIObjectLevelUpSequential, UIPoolLevelUpSequentialInfo> {
public:
    void WakeUp(const UIPoolLevelUpSequentialInfo& info) override;
    void Sleep() override;

    Handle<UIItemLevelUpSequential> itemLevelUpSequential;

private:
    void SetReferences() override;
};

// The level-up messages, of which only the newest shows.
class UIPoolLevelUpSequential final
    : public ObjectPool<UIPoolLevelUpSequential, UIObjectLevelUpSequential, UIPoolLevelUpSequentialInfo> {
public:
    static void Describe(Schema<UIPoolLevelUpSequential>& schema);

    // Takes every message back first.
    UIObjectLevelUpSequential& Pop(const UIPoolLevelUpSequentialInfo& info) override;

private:
    void OnDisable() override { Clear(); }
};

// One message: "F_LevelUpMessage" with the block's name, and the two levels. Its animation ends in Clear.
class UIItemLevelUpSequential final : public Component {
public:
    static void Describe(Schema<UIItemLevelUpSequential>& schema);

    void PoolObject(UIObjectLevelUpSequential* value) { poolObject = value; }
    void Info(const UIPoolLevelUpSequentialInfo& value) {
        info = value;
        Init();
    }
    void Init();
    // Back to the pool.
    void Clear();

private:
    Handle<Text> messageText;
    Handle<Text> levelText;
    UIObjectLevelUpSequential* poolObject = nullptr;
    UIPoolLevelUpSequentialInfo info;
};

// Shows a message after every block upgrade, while it is enabled.
class UILevelUpSequential final : public Component {
public:
    static void Describe(Schema<UILevelUpSequential>& schema);

    void BlockUpgraded(GameBlock& block, int from, int to);

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<UIPoolLevelUpSequential> pool;
    GameBuilderBlockSettings* blockSettings = nullptr;
};
