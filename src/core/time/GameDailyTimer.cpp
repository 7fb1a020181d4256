#include "core/time/GameDailyTimer.h"

#include "core/time/TimeManager.h"
#include "world/daynight/GameBuilderTimeSettings.h"

void GameDailyTimer::Init(GameBuilderTimeSettings& settings) {
    timeSettings = &settings;
    tomorrow = NextReset();
    StopAllRoutines();
    Run(Tick());
}

void GameDailyTimer::CheckDaily() {
    timeSettings->SetDailyRemainTime(TimeManager::RemainTime(tomorrow));
    if (!TimeManager::IsAfter(tomorrow)) return;
    tomorrow = TimeManager::Now().Date().AddDays(1);
}

DateTime GameDailyTimer::NextReset() {
    return TimeManager::Now().Date().AddDays(1);
}

Routine GameDailyTimer::Tick() {
    while (true) {
        CheckDaily();
        co_await Seconds(1);
    }
}
