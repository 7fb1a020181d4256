#pragma once

#include <cmath>

// Lives earned while a game's charge timer ran past its end, and the wait until the next one. The whole
// intervals that passed each pay a life, and the next life waits only what is left of the current interval.
struct LifeRecharge {
    int lives = 1;
    int wait = 0;

    // `over` is how many seconds ago the timer ended; `chargeSeconds` is the time one life takes (above 0).
    static LifeRecharge After(double over, int chargeSeconds) {
        if (over <= 0) return {1, chargeSeconds};
        return {static_cast<int>(over / chargeSeconds) + 1,
                chargeSeconds - static_cast<int>(std::fmod(over, chargeSeconds))};
    }
};
