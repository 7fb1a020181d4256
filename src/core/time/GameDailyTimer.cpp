#include "core/time/GameDailyTimer.h"

#include "core/time/TimeManager.h"

void GameDailyTimer::Init() {
    tomorrow = TimeManager::Now().Date().AddDays(1);
    StopAllRoutines();
    Run(Tick());
}

void GameDailyTimer::CheckDaily() {
    if (!TimeManager::IsAfter(tomorrow)) return;
    tomorrow = TimeManager::Now().Date().AddDays(1);
}

Routine GameDailyTimer::Tick() {
    while (true) {
        CheckDaily();
        co_await Seconds(1);
    }
}
