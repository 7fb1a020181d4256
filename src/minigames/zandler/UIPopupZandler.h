#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/pools/UIPoolItem.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "minigames/LifeViews.h"
#include "minigames/zandler/GameBuilderZandlerSettings.h"

class AudioClip;
class Button;
class CanvasGroup;
class GameItem;
class Image;
class Text;
class UISpriteAnimation;
class UIZLCompleteReward;

using ZandlerLives = LifeViews<GameBuilderZandlerSettings>;

// The whack-a-mole stall: a life buys a minute of play after a short lead-in; good hits score, more for a combo, and a
// hit of the pose on the sign breaks the combo. The milestones that the final score reached pay when the time is up.
class UIPopupZandlerBehaviour final : public ZandlerLives::Popup {
public:
    static void Describe(Schema<UIPopupZandlerBehaviour>& schema);

    // Bound to the popup's init event: back to ready with an empty score, the lives, the board and the ad panel anew.
    void Init();
    // Bound to the play button.
    void GameStart();
    void GameEnd();
    void GetScore(int add);
    void Wrong();
    void ZandlerLifeChargeTimer(const std::string& remainTime);
    void ZandlerLifeCharged() { CreateAdPanel(); }
    void ZandlerLifeChanged();

    int Score() const { return score; }
    int Combo() const { return combo; }
    int ComboBonus() const { return comboBonus; }
    bool IsPlaying() const { return playing; }

private:
    void OnEnable() override;
    void OnDisable() override;
    // Closed or quit during a game: the life stays spent, and the milestones reached so far pay now, once.
    void OnQuit() override { Settle(); }
    void Settle();
    void SetCombo();
    void CreateHole();
    void CreateAdPanel();
    void SetHurryUp();
    void ShowScore(float value);
    void PlayClip(const AudioClip* clip) const;
    Routine LeadIn();
    Routine PlayTimer();

    Handle<UIZLCompleteReward> completeReward;
    Handle<Image> timerImage;
    Handle<Text> scoreText;
    Handle<Text> comboText;
    std::vector<Handle<Text>> comboBonutTexts;
    Handle<Button> playButton;
    Handle<Object> holeRoot;
    Handle<UISpriteAnimation> lLamp;
    Handle<UISpriteAnimation> rLamp;
    Handle<Object> board;
    Handle<Image> wrong;
    Vec3 punchscale{0.3f, 0.3f, 0};
    float punchduration = 0.25f;
    int punchvi = 8;
    // The stall's own touches: the hurry-up badge and the sounds of the lead-in, the start, the hurry-up, a combo step
    // and the end.
    Handle<Object> hurryUpBadge;
    AudioClip* leadInClip = nullptr;
    AudioClip* startClip = nullptr;
    AudioClip* hurryUpClip = nullptr;
    AudioClip* comboClip = nullptr;
    AudioClip* endClip = nullptr;

    int score = 0;
    int combo = 0;
    int comboBonus = 1;
    bool playing = false;
    float shownScore = 0;
    RoutineSlot play;
};

// A life of the stall: full or empty, and the first empty one counts down to the next.
class ZandlerLife final : public ZandlerLives::Slot {
public:
    static void Describe(Schema<ZandlerLife>& schema) { DescribeSlot(schema, "zandlerSettings"); }

    void ZandlerLifeChanged() { Refresh(); }
    void ZandlerLifeChargeTimer(const std::string& remainTime) { ShowCountdown(remainTime); }

private:
    void OnEnable() override {
        settings->OnZandlerLifeChanged.Subscribe(this, &ZandlerLife::ZandlerLifeChanged);
        settings->OnZandlerLifeChargeTimer.Subscribe(this, &ZandlerLife::ZandlerLifeChargeTimer);
    }
    void OnDisable() override {
        settings->OnZandlerLifeChanged.Unsubscribe(this, &ZandlerLife::ZandlerLifeChanged);
        settings->OnZandlerLifeChargeTimer.Unsubscribe(this, &ZandlerLife::ZandlerLifeChargeTimer);
    }
};

// Charges a life for an ad, or for a ticket.
class ZandlerChargeLifeAdButton final : public Component {
public:
    static void Describe(Schema<ZandlerChargeLifeAdButton>& schema);

    void ChargeLifeWithAd();

private:
    void OnStart() override;

    GameBuilderZandlerSettings* zandlerSettings = nullptr;
    bool useAdTicket = false;
    Handle<Button> button;
};

// What a milestone row shows.
struct ZLCompleteRewardItemData {
    int index = 0;
    GameItem* item = nullptr;
    std::string amount;
    int completeCount = 0;
};

// The score milestones of a game along a bar that fills as the score reaches them.
class UIZLCompleteReward final : public Component {
public:
    static void Describe(Schema<UIZLCompleteReward>& schema);

    void Init();
    void SetCompleteProgress(int score);
    void SetScore(int score) { SetCompleteProgress(score); }
    void CreateCompleteReward();
    // Where the bar fills to with that many milestones reached.
    float FillTarget(int reached) const;

private:
    Handle<UIPoolItem> completeRewardPool;
    Handle<Image> completeProgressImage;
    float completeProgressOffset = 0;
    GameBuilderZandlerSettings* zandlerSettings = nullptr;
    std::set<int> completeIndexes;
};

// A milestone: the score it needs and what it pays, stamped once reached.
class UIItemZLCompleteReward final : public Component, public IPoolItem {
public:
    static void Describe(Schema<UIItemZLCompleteReward>& schema);

    void SetPoolItemData(const PoolItemData& holder) override;
    void WakeUp() override;
    void Sleep() override;
    void RewardScoreComplete(int index);

private:
    void OnDestroy() override;
    void Init();

    Handle<CanvasGroup> rewardGroup;
    Handle<Text> completeCountText;
    Handle<Image> iconImage;
    Handle<Text> amountText;
    Handle<Image> checkImage;
    GameBuilderZandlerSettings* zandlerSettings = nullptr;
    ZLCompleteRewardItemData data;
};

// The stall in the town shows one of its characters, picked when it is made.
class ZandlerRandomCharacter final : public Component {
public:
    static void Describe(Schema<ZandlerRandomCharacter>& schema);

    void Wait() { Show(false); }
    void ReadyForBuild() { Show(false); }
    void Build() { Show(true); }
    void Idle() { Show(true); }

private:
    void OnCreate() override;
    void Show(bool one);

    std::vector<Handle<Object>> characterObjs;
    int activeIndex = 0;
};
