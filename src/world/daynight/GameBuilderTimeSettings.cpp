/*
 * Runs a looping clock, counted in seconds, and turns its position into day or night. Init sets
 * the length of the day and the starting point; AddTime then moves the clock on and raises the
 * events that lights and sprites follow. Init has to come first, as the day is zero seconds long
 * until then.
 */
#include "world/daynight/GameBuilderTimeSettings.h"

#include "GameBuilder/user/UserManager.h"
#include "core/time/DateTime.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"

namespace {

float LookOf(GameBuilderTimeSettings::TimeType type) {
    return type == GameBuilderTimeSettings::TimeType::Night ? 1.0f : 0.0f;
}

}  // namespace

void GameBuilderTimeSettings::Describe(Schema<GameBuilderTimeSettings>& schema) {
    using Settings = GameBuilderTimeSettings;
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("DayPerHour", &Settings::DayPerHour);
    schema.Field("HourPerMinute", &Settings::HourPerMinute);
    schema.Field("MinutePerSeconds", &Settings::MinutePerSeconds);
    schema.Field("TimeSpeed", &Settings::TimeSpeed);
    schema.Field("TimeChangeSpeed", &Settings::TimeChangeSpeed);
    schema.Field("DayRatio", &Settings::DayRatio);
    schema.Field("SunColors", &Settings::SunColors);
    schema.Field("LightColors", &Settings::LightColors);
    schema.Field("TimeRequirementTutorial", &Settings::TimeRequirementTutorial);
}

void GameBuilderTimeSettings::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    // The three are multiplied into the length of the day, so a single zero would leave no day at
    // all.
    check.Require(DayPerHour > 0 && HourPerMinute > 0 && MinutePerSeconds > 0, "DayPerHour",
                  "a day needs hours, minutes and seconds");
}

void GameBuilderTimeSettings::AddTime() {
    CurrentTime += Time::Delta() * TimeSpeed;
    // The overshoot is dropped, not carried over, so each new day starts at exactly 0.
    if (CurrentTime > DayPerSeconds) CurrentTime = 0;
    const float share = DayPerSeconds > 0 ? CurrentTime / DayPerSeconds : 0;
    // With a ratio of 0.5 and a day of 86400 seconds, second 43200 is still day and night starts
    // just after it.
    const TimeType type = share > DayRatio ? TimeType::Night : TimeType::Day;
    if (type != CurrentTimeType) ChangeTimeType(type);
    OnTimeUpdated.Raise(share, type, SunColors.Evaluate(share));
}

void GameBuilderTimeSettings::ToggleTime() {
    const TimeType type = CurrentTimeType == TimeType::Night ? TimeType::Day : TimeType::Night;
    ChangeTimeType(type);
    // The clock's own share would not fit the flipped look, so listeners get the start of the
    // sun's gradient for day and its end for night.
    OnTimeUpdated.Raise(LookOf(type), type, SunColors.Evaluate(LookOf(type)));
}

void GameBuilderTimeSettings::SetDailyRemainTime(TimeSpan remaining) const {
    if (!OnTimeDailyTimer.HasListeners()) return;
    // A countdown that has run out shows zeros, not a negative time.
    OnTimeDailyTimer.Raise(remaining.ticks > 0 ? remaining.ToString(R"(hh\:mm\:ss)") : "00:00:00");
}

void GameBuilderTimeSettings::ChangeTimeType(TimeType type) {
    // Stored before the events go out, so that a listener asking IsNight gets the new answer.
    CurrentTimeType = type;
    OnTimeChanged.Raise(type);
    OnTimeTypeChanged.Raise(type, LightColors.Evaluate(LookOf(type)));
}

// A new player starts in the morning; one who knows the town, at any time of day.
void GameBuilderTimeSettings::Init() {
    DayPerSeconds = static_cast<float>(DayPerHour * HourPerMinute * MinutePerSeconds);
    const bool knowsTheTown = UserManager::Instance->IsTutorialCleared(TimeRequirementTutorial);
    CurrentTime = knowsTheTown ? Random::Range(0.0f, DayPerSeconds) : 0;
    // Raises the first update at once. A random start at 60000 of 86400 gives a share of about
    // 0.69, so with a ratio of 0.5 this call also switches the clock to night.
    AddTime();
}
