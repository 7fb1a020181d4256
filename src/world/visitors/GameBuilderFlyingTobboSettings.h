#pragma once

#include <string>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "GameBuilder/templates/VisualEffectEntry.h"
#include "core/time/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

class AudioClip;
class GameItem;
class GameStat;
class GameTimer;
class Template;

// The flying visitor: once its block stands, one drifts across the town every DelaySeconds, and each tap on it drops a
// reward until it has dropped RewardDropCount.
class GameBuilderFlyingTobboSettings final : public GameBuilderDatabaseEntry {
public:
    // Declared with the settings; nothing uses it.
    struct FlyingTobboRewardData {
        static void Describe(Schema<FlyingTobboRewardData>& schema);

        GameStat* Stat = nullptr;
        int Amount = 0;
    };

    static void Describe(Schema<GameBuilderFlyingTobboSettings>& schema);

    // Binds the timer, once however often it is called, and starts its tick; a visitor due already comes at once.
    void Init();
    void Reset();

    // What a whole visitor drops, short.
    std::string PrintRewardAmount() const;
    void ShowFlyingTobbo() { OnFlyingTobboShown.Raise(); }
    void HideFlyingTobbo() { OnFlyingTobboHidden.Raise(); }
    void TargetingFlyingTobbo() { OnFlyingTobboTargeted.Raise(); }
    void GetRewarded() { OnFlyingTobboGetRewarded.Raise(); }
    // One drop, without a flight.
    void GetReward() const;

    Event<> OnFlyingTobboShown;
    Event<> OnFlyingTobboHidden;
    Event<> OnFlyingTobboGetRewarded;  // It has dropped them all.
    Event<> OnFlyingTobboTargeted;

    Sprite* BlockInfoSprite = nullptr;
    int DelaySeconds = 60;
    Template* VisualPrefab = nullptr;
    Vec3 WindDirection{1, 0, 0};  // Not normalised: its length scales the drift.
    float WindSpeed = 1;
    float MinSpeed = 0.5f;
    float ResetWidth = 100;
    float ResetHeight = 100;
    int RewardDropCount = 10;
    GameItem* RewardItem = nullptr;
    int RewardTime = 0;
    VisualEffectEntry RewardVisualEffectEntry;
    AudioClip* DropAudioClip = nullptr;

    static constexpr const char* timerKey = "FlyingTobboDelaySeconds";

private:
    void TimerStarted() {}
    void TimerChanged(TimeSpan) {}
    void TimerEnded();

    Handle<GameTimer> DelayTimer;
};
