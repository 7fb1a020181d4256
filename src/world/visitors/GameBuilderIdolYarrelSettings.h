#pragma once

#include <string>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "core/time/DateTime.h"
#include "engine/base/Event.h"

class AdUnitTemplate;
class GameBlock;
class GameBuilderTVHouseSettings;
class GameTimer;

// The blessing: for BlessDuration seconds after an ad or a ticket, each product made may be blessed, and a blessed
// product sells for BlessValue percent more. Its end is stored, so it runs on across restarts.
class GameBuilderIdolYarrelSettings final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameBuilderIdolYarrelSettings>& schema);

    // Binds the timer, once however often it is called, and starts its tick.
    void Init();
    void Reset();

    bool Unlocked() const;
    // Unlocked, bound, and time left at the last tick.
    bool RunBless() const;
    // One roll for one product made now.
    bool IsBless() const;
    // A whole blessing from now, whatever was left. Nothing happens before the feature is bound.
    void BlessOn();

    Event<> OnIdolYarrelBlessStarted;
    Event<> OnIdolYarrelBlessEnded;
    Event<const std::string&, float> OnIdolYarrelBlessTimer;  // "mm:ss" left, and the share of the whole left.

    GameBuilderTVHouseSettings* TVHouseSettings = nullptr;
    GameBlock* RequirementBlock = nullptr;
    Sprite* BlockInfoSprite = nullptr;
    int BlessDuration = 60;
    float BlessValue = 10;    // Percent added to a blessed product's price.
    float BlessPercent = 10;  // Chance in percent that a product is blessed.
    ::AdUnitTemplate* AdUnitTemplate = nullptr;
    std::string RemainTime;
    float RemainRatio = 0;

    static constexpr const char* timerKey = "IdolYarrelDuration";

private:
    void TimerStarted() { OnIdolYarrelBlessStarted.Raise(); }
    void TimerChanged(TimeSpan remainTime);
    void TimerEnded() { OnIdolYarrelBlessEnded.Raise(); }

    Handle<GameTimer> BlessTimer;
};
