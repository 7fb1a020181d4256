#pragma once

#include <string>

class Component;
class Object;
struct TimeSpan;

// What the clock drives and makes, as the layers above it provide: the town's time settings and offline-reward
// settings implement the first two and are named in the clock's content; the start-up hands over the third.

// The town's day, which the clock advances each frame once the game has booted.
class IDayClock {
public:
    virtual void AddTime() = 0;
    // Flips day and night until the clock turns again.
    virtual void ToggleTime() = 0;
    // Each second: how long is left until the daily reset.
    virtual void SetDailyRemainTime(TimeSpan remaining) const = 0;

protected:
    ~IDayClock() = default;
};

// What counts the time spent away, made anew at each boot.
class IOfflineTime {
public:
    // Makes the checker under that object and starts it, which counts the time away at once.
    virtual Component& AddChecker(Object& parent) = 0;

protected:
    ~IOfflineTime() = default;
};

// The saved progress as the daily timer needs it.
class IDailyReset {
public:
    // The day of the last reset, as the saved progress writes it.
    virtual std::string AccessDate() const = 0;
    // Resets what is counted per day and moves the access day to today.
    virtual void ResetDaily() = 0;

protected:
    ~IDailyReset() = default;
};
