#pragma once

#include <string>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "core/time/IClockSettings.h"
#include "engine/animation/Gradient.h"
#include "engine/base/Event.h"

struct TimeSpan;

// The town's clock of day and night, which is not saved, and the relay of the countdown to the daily reset.
class GameBuilderTimeSettings final : public GameBuilderDatabaseEntry, public IDayClock {
public:
    enum class TimeType { Day, Night };

    static void Describe(Schema<GameBuilderTimeSettings>& schema);
    void Check(ContentCheck& check) const override;

    // Starts the clock: in the morning for a new player, at any time once the tutorial is behind them.
    void Init();
    // Advances the clock by this frame.
    void AddTime() override;
    // Flips day and night without moving the clock, so the next AddTime flips back.
    void ToggleTime() override;
    void SetDailyRemainTime(TimeSpan remaining) const override;

    bool IsNight() const { return CurrentTimeType == TimeType::Night; }

    Event<const std::string&> OnTimeDailyTimer;  // The time left until the daily reset, as "hh:mm:ss".
    Event<TimeType> OnTimeChanged;
    Event<float, TimeType, Color> OnTimeUpdated;  // Every frame: the share of the day gone, and the sun's colour.
    Event<TimeType, Color> OnTimeTypeChanged;     // With the light's colour.

    int DayPerHour = 24;  // The hours of a day.
    int HourPerMinute = 60;
    int MinutePerSeconds = 60;
    float TimeSpeed = 1;        // Clock seconds per second of play.
    float TimeChangeSpeed = 1;  // The seconds that dusk and dawn take.
    float DayRatio = 0.5f;      // The share of the day after which it is night.
    Gradient SunColors;         // Over the day.
    Gradient LightColors;       // From day to night.
    int TimeRequirementTutorial = 0;

    float DayPerSeconds = 0;
    float CurrentTime = 0;
    TimeType CurrentTimeType = TimeType::Day;

private:
    void ChangeTimeType(TimeType type);
};
