#pragma once

#include "services/ads/IAdsListener.h"

// The game's side of the ads: the units of the content database, the toasts, and the count of watched ads.
class AppAdsListener final : public IAdsListener {
public:
    bool IsRemoveAd() override { return false; }
    std::vector<AdUnit> CreateAdUnits() override;
    void LoadingAd() override;
    void NetworkError() override;
    // Tells the game, then the ad tickets.
    void ShownAd(const std::string& adUnitId, const std::string& tag) override;
};
