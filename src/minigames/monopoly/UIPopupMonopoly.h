#pragma once

#include <string>

#include "core/pools/UIPoolItem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "minigames/LifeViews.h"
#include "minigames/monopoly/GameBuilderMonopolySettings.h"
#include "world/blocks/BlockFunctionBehaviour.h"

class AudioClip;
class Button;
class CanvasGroup;
class GameItem;
class Image;
class Monopoly;
class Text;
class UIMonopolyCompleteReward;

using MonopolyLives = LifeViews<GameBuilderMonopolySettings>;

// The dice pavilion: the board under its own camera, the lives, the throw button and the number thrown, the card
// that buys a throw back when none is left, and the lap rewards.
class UIPopupMonopolyBehaviour final : public MonopolyLives::Popup {
public:
    static void Describe(Schema<UIPopupMonopolyBehaviour>& schema);

    // Bound to the popup's init event, at every showing.
    void Init();
    void DiceRollReady();
    void DiceRollStarted();
    void DiceRolled(int result);
    void LifeChanged();
    void LifeChangeTimer(const std::string& remainTime);

private:
    void OnDisable() override;
    void Subscribe(bool on);

    Handle<Monopoly> monopoly;
    Handle<Object> rollPanel;
    Handle<Object> resultPanel;
    Handle<Text> resultText;
    Handle<UIMonopolyCompleteReward> monopolyCompleteReward;
    AudioClip* resultAudioClip = nullptr;
};

// A throw of the pavilion: full or spent, and the first spent one counts down to the next.
class MonopolyLife final : public MonopolyLives::Slot {
public:
    static void Describe(Schema<MonopolyLife>& schema) { DescribeSlot(schema, "monopolySettings"); }

    void MonopolyLifeChanged() { Refresh(); }
    void MonopolyLifeChargeTimer(const std::string& remainTime) { ShowCountdown(remainTime); }

private:
    void OnEnable() override {
        settings->OnMonopolyLifeChanged.Subscribe(this, &MonopolyLife::MonopolyLifeChanged);
        settings->OnMonopolyLifeChargeTimer.Subscribe(this, &MonopolyLife::MonopolyLifeChargeTimer);
    }
    void OnDisable() override {
        settings->OnMonopolyLifeChanged.Unsubscribe(this, &MonopolyLife::MonopolyLifeChanged);
        settings->OnMonopolyLifeChargeTimer.Unsubscribe(this, &MonopolyLife::MonopolyLifeChargeTimer);
    }
};

// Buys a throw back for an ad, or for a ticket.
class MonopolyChargeLifeAdButton final : public Component {
public:
    static void Describe(Schema<MonopolyChargeLifeAdButton>& schema);

    void ChargeLifeWithAd();
    void ChargeLifeWithAdTicket();

private:
    void OnStart() override;

    GameBuilderMonopolySettings* monopolySettings = nullptr;
    bool useAdTicket = false;
    Handle<Button> button;
};

// What a lap-reward row shows.
struct MonopolyCompleteRewardItemData {
    int index = 0;
    GameItem* item = nullptr;
    std::string amount;
    int completeCount = 0;
};

// The lap rewards along a bar that fills as laps are run; claimed rewards are stamped, and once the last is claimed
// the track starts again.
class UIMonopolyCompleteReward final : public Component {
public:
    static void Describe(Schema<UIMonopolyCompleteReward>& schema);

    void Init();
    // Where the bar fills to with the reward of that index the last one reached (-1 for none).
    float FillTarget(int index) const;

private:
    void OnDestroy() override;
    void CreateCompleteReward();
    void SetCompleteProgress(int index);
    void MonopolyCompleteCountChanged(int) {}
    void MonopolyCompleteRewardIndexChanged(int index) { SetCompleteProgress(index); }
    void MonopolyCompleteRewardReseted();
    Routine StartOver();

    Handle<UIPoolItem> completeRewardPool;
    Handle<Image> completeProgressImage;
    float completeProgressOffset = 0;
    GameBuilderMonopolySettings* monopolySettings = nullptr;
};

// A lap reward: the laps it needs and what it pays, stamped and flown to the counters when claimed.
class UIItemMonopolyCompleteReward final : public Component, public IPoolItem {
public:
    static void Describe(Schema<UIItemMonopolyCompleteReward>& schema);

    void SetPoolItemData(const PoolItemData& holder) override;
    void WakeUp() override;
    void Sleep() override;
    void MonopolyCompleteRewardIndexChanged(int index);

private:
    void OnDestroy() override { Sleep(); }
    void Refresh();

    Handle<CanvasGroup> rewardCanvasGroup;
    Handle<Text> completeCountText;
    Handle<Image> iconImage;
    Handle<Text> amountText;
    Handle<Image> checkImage;
    GameBuilderMonopolySettings* monopolySettings = nullptr;
    MonopolyCompleteRewardItemData data;
};

// The dice pavilion's feature: the game is announced when it is built.
class MonopolyBehaviour final : public BlockFunctionBehaviour {
public:
    static void Describe(Schema<MonopolyBehaviour>& schema);

    void Init(GameBlock& block, bool isSkipBuild) override;

private:
    GameBuilderMonopolySettings* monopolySettings = nullptr;
};
