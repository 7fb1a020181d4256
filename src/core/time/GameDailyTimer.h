#pragma once

#include "core/time/DateTime.h"
#include "engine/scene/Component.h"

class IDailyReset;
class IDayClock;

// Runs the daily reset at the first UTC midnight after the player's access day; once, however many days have passed.
// Each second it also tells the time settings how long is left.
class GameDailyTimer final : public Component {
public:
    // Checks at once, then every second.
    void Init(IDayClock& settings);
    void CheckDaily();

    // The saved progress, which the start-up hands over before anything boots.
    static inline IDailyReset* savedProgress = nullptr;

private:
    Routine Tick();
    // Midnight after the access day. One that cannot be read counts as yesterday, so the day resets once, now.
    static DateTime NextReset();

    IDayClock* timeSettings = nullptr;
    DateTime tomorrow;
};
