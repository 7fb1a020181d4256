#pragma once

#include <string>
#include <vector>

#include "services/ads/AdTypes.h"

// What the game tells the ad manager, and hears from it.
class IAdsListener {
public:
    virtual ~IAdsListener() = default;

    // Ads are switched off for this player.
    virtual bool IsRemoveAd() = 0;
    virtual std::vector<AdUnit> CreateAdUnits() = 0;
    // No ad could be shown although the network is there.
    virtual void LoadingAd() = 0;
    // No ad could be shown, and there is no network.
    virtual void NetworkError() = 0;
    // An ad ended in success. The unit id is empty for a unit that does not exist.
    virtual void ShownAd(const std::string& adUnitId, const std::string& tag) = 0;
};
