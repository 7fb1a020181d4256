#pragma once

#include <cmath>
#include <string>
#include <utility>

#include "GameBuilder/templates/AdUnitTemplate.h"
#include "services/ads/AdsManager.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"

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

    // One life for an ad ticket, within the day's allowance: false, changing nothing, without a charge or a ticket.
    template <class Game>
    static bool ByTicket(Game& game) {
        if (!game.HasAdCount() || !game.TVHouseSettings || !game.TVHouseSettings->UseTicket()) return false;
        game.UseAdCount();
        game.ChargeLife(1);
        return true;
    }

    // One life for an ad shown under `tag`; `paid` runs after it, once the ad paid. The day's charge is counted then.
    template <class Game, class Paid>
    static void ByAd(Game& game, const std::string& tag, Paid paid) {
        if (!AdsManager::Instance || !game.AdUnitTemplate) return;
        AdsManager::Instance->Show(game.AdUnitTemplate->entryName, tag,
                                   [&game, paid = std::move(paid)](AdCallbackState state) {
                                       if (state != AdCallbackState::Success) return;
                                       game.UseAdCount();
                                       game.ChargeLife(1);
                                       paid();
                                   });
    }
};
