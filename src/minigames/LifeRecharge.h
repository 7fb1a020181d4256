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

    // When a game's charge timer has ended: the lives it earned while it ran over, and the timer set going again
    // for the next one while the game stays below its cap. Both mini-games' settings serve as `game`.
    template <class Game, class Timer>
    static void Settle(Game& game, Timer* timer) {
        if (!timer || game.CurrentLife() >= game.MaxLife) return;
        const LifeRecharge recharge = After(timer->OverTime(), game.LifeChargeTime);
        game.ChargeLife(recharge.lives);
        if (game.CurrentLife() < game.MaxLife) {
            timer->AddSeconds(recharge.wait);
            timer->Go();
        }
    }
};
