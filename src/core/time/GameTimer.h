#pragma once

#include <string>

#include "core/time/DateTime.h"
#include "engine/scene/Component.h"

// A countdown whose end is stored under its key, so that it runs on while the game is closed. Features get theirs from
// TimeManager::GetTimer, subscribe, set the end with AddSeconds and call Go.
class GameTimer final : public Component {
public:
    Event<> OnTimerStarted;
    // The time left, once per second of game time; zero just before the end.
    Event<TimeSpan> OnTimerChanged;
    // A handler may re-arm the timer.
    Event<> OnTimerEnded;

    // Loads the end; a key that is not set ends now.
    void Init(std::string timerKey);

    const std::string& Key() const { return key; }
    // When it ends.
    DateTime Time() const { return time; }
    // Whether any time was left when that was last computed.
    bool IsRun() const { return remainTime.ticks > 0; }
    // Seconds since the end, or 0 before it. Computes the time left anew.
    double OverTime();

    // Sets the end that many seconds from now, whatever was left. It does not start the tick.
    void AddSeconds(int seconds);
    // Starts the tick afresh. If the end has passed, the timer ends before this returns.
    void Go();
    void StartTimer();
    void EndTimer() { OnTimerEnded.Raise(); }

private:
    void LoadEnd();
    Routine Tick();

    std::string key;
    DateTime time;
    TimeSpan remainTime;
    RoutineSlot timerCoroutine;
};
