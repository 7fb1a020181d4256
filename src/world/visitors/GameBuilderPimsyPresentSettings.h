#pragma once

#include <string>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "core/time/DateTime.h"
#include "engine/base/Event.h"

class AdUnitTemplate;
class GameBuilderTVHouseSettings;
class GameItem;
class GameTimer;

// The present: once its block stands, one is due every DelaySeconds after the last was taken, and it is taken for a
// rewarded ad or an ad ticket. At most one is due at a time.
class GameBuilderPimsyPresentSettings final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameBuilderPimsyPresentSettings>& schema);

    // Binds the timer, once however often it is called, and starts its tick; a present that is due shows at once.
    void Init();
    void Reset();

    // The reward of one present, short.
    std::string PrintRewardAmount() const;
    bool IsShowPimsyPresent() const;
    // These two raise their events only while a present is due.
    void ShowPimsyPresent();
    void ShowBigPimsyPresent();
    void HidePimsyPresent() { OnPimsyPresentHidden.Raise(); }
    // Grants the present, flies it to the display and starts the wait for the next.
    void GetReward();

    Event<> OnPimsyPresentShown;
    Event<> OnPimsyPresentBigShown;
    Event<> OnPimsyPresentGetRewarded;
    Event<> OnPimsyPresentHidden;

    GameBuilderTVHouseSettings* TVHouseSettings = nullptr;
    Sprite* BlockInfoSprite = nullptr;
    int DelaySeconds = 300;
    ::AdUnitTemplate* AdUnitTemplate = nullptr;
    GameItem* RewardItem = nullptr;
    int RewardTime = 0;  // The amount; seconds of production for a currency of that kind.

    static constexpr const char* timerKey = "PimsyPresentDelaySeconds";

private:
    void TimerStarted() {}
    void TimerChanged(TimeSpan) {}
    void TimerEnded() { ShowPimsyPresent(); }

    Handle<GameTimer> DelayTimer;
};
