/*
 * Keeps the stored end and the time left side by side: LoadEnd refreshes both from the preference
 * store, while the tick recomputes only the time left.
 */
#include "core/time/GameTimer.h"

#include "core/time/TimeManager.h"

void GameTimer::Init(std::string timerKey) {
    key = std::move(timerKey);
    LoadEnd();
}

double GameTimer::OverTime() {
    remainTime = TimeManager::RemainTime(time);
    return remainTime.ticks < 0 ? -remainTime.TotalSeconds() : 0;
}

void GameTimer::AddSeconds(int seconds) {
    TimeManager::SaveTimeAddSeconds(key, seconds);
    LoadEnd();
}

void GameTimer::Go() {
    timerCoroutine.Stop();
    StartTimer();
}

void GameTimer::StartTimer() {
    OnTimerStarted.Raise();
    OnTimerChanged.Raise(remainTime);
    Run(timerCoroutine, Tick());
}

void GameTimer::LoadEnd() {
    time = TimeManager::LoadTime(key);
    remainTime = TimeManager::RemainTime(time);
}

Routine GameTimer::Tick() {
    // The end is read anew each round, so AddSeconds moves a running countdown without another Go.
    while (!TimeManager::IsAfter(time)) {
        remainTime = TimeManager::RemainTime(time);
        OnTimerChanged.Raise(remainTime);
        co_await Seconds(1);
    }
    remainTime = {};
    OnTimerChanged.Raise(remainTime);
    // Comes last, when IsRun is already false, because a handler may set a new end and call Go.
    EndTimer();
}
