#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "services/ads/AdTypes.h"

class AdSettings;
class CustomAppOpenAd;
class CustomBannerView;
class CustomInterstitialAd;
class CustomRewardedAd;
class ICustomAd;

// One wrapper per ad unit, kept loaded and shown on request. Knows nothing of the game.
class AdController {
public:
    // Makes the wrappers only when ads are used.
    AdController(const AdSettings& adSettings, const std::vector<AdUnit>& ads);
    ~AdController();

    // Loads every app-open, rewarded and interstitial unit; banners wait for SetActiveBanner.
    void RequestAll();
    void Request(const AdUnit* adUnit);
    // With ads off: Success at once. A unit that is missing or unknown: Fail. A banner: nothing at all.
    void Show(const AdUnit* adUnit, const AdCallback& callback);
    void SetActiveBanner(bool isActive);

    // A full-screen ad opened (true) or closed.
    static inline Event<bool> OnAdPause;
    // The banner's height in pixels changed.
    static inline Event<float> OnAdBanner;
    static void AdPause(bool isPause);
    static void AdBanner(float bannerHeight) { OnAdBanner.Raise(bannerHeight); }

    // Whether a full-screen ad is open, so that no app-open ad may show.
    static bool IsLockAppOpen() { return isLockAppOpen; }
    static void SetLockAppOpen(bool on) { isLockAppOpen = on; }
    // Set by every full-screen ad: the next app-open ad that could show is skipped.
    static bool IsOnceLockAppOpen() { return isOnceLockAppOpen; }
    static void SetOnceLockAppOpen(bool on) { isOnceLockAppOpen = on; }

    std::size_t WrapperCount() const;

private:
    ICustomAd* Find(const std::string& id) const;

    const AdSettings& adSettings;
    std::vector<std::shared_ptr<CustomBannerView>> bannerViews;
    std::vector<std::shared_ptr<CustomAppOpenAd>> appOpenAds;
    std::vector<std::shared_ptr<CustomRewardedAd>> rewardedAds;
    std::vector<std::shared_ptr<CustomInterstitialAd>> interstitialAds;

    static inline bool isLockAppOpen = false;
    static inline bool isOnceLockAppOpen = false;
};
