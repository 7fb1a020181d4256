/*
 * Keeps the next reset moment in memory and compares it with the clock every second. The saved
 * progress is asked for its access day only at Init and after a reset.
 */
#include "core/time/GameDailyTimer.h"

#include <algorithm>

#include "core/time/IClockSettings.h"
#include "core/time/TimeManager.h"

void GameDailyTimer::Init(IDayClock& settings) {
    timeSettings = &settings;
    tomorrow = NextReset();
    // A repeated Init must not leave two ticks running, and the moment above must be set first,
    // because the tick starts with a check against it.
    StopAllRoutines();
    Run(Tick());
}

void GameDailyTimer::CheckDaily() {
    timeSettings->SetDailyRemainTime(TimeManager::RemainTime(tomorrow));
    if (!TimeManager::IsAfter(tomorrow)) return;
    savedProgress->ResetDaily();
    // Whatever the reset wrote, the next one comes tomorrow and not in a second.
    tomorrow = std::max(NextReset(), TimeManager::Now().Date().AddDays(1));
}

DateTime GameDailyTimer::NextReset() {
    const std::optional<DateTime> accessDay = DateTime::Parse(savedProgress->AccessDate());
    return accessDay ? accessDay->Date().AddDays(1) : TimeManager::Now().Date();
}

Routine GameDailyTimer::Tick() {
    while (true) {
        CheckDaily();
        co_await Seconds(1);
    }
}
