/*
 * Defines the wrapper that stands for one ad unit and its four kinds, which differ in when they
 * load, what they tell the caller and how a shown ad ends. A caller picks a wrapper by its unit
 * and uses the common interface; Show stores the callback and later service events answer it. The
 * concrete kinds derive from enable_shared_from_this and have to be created with make_shared,
 * since loading hands weak references to the service.
 */
#pragma once

#include <chrono>
#include <memory>

#include "services/ads/AdService.h"
#include "services/ads/AdTypes.h"

// One unit's ad, kept loaded and shown on request.
class ICustomAd {
public:
    virtual ~ICustomAd() = default;

    // The live unit id, or the service's test unit of the kind when the live units are off.
    virtual std::string GetAdUnitId() const;
    // Loads the ad, or loads it again.
    virtual void Request() = 0;
    // Whether Show could present the ad now, not merely whether a load has finished.
    virtual bool IsLoaded() const = 0;
    // When no ad is ready, the full-screen kinds start a load instead; what the callback hears
    // then depends on the kind.
    virtual void Show(AdCallback callback) = 0;
    // Reports Success to the waiting callback and forgets it.
    virtual void Complete();

    const AdUnit& Unit() const { return adUnit; }

protected:
    ICustomAd(const AdSettings& adSettings, AdUnit adUnit) : adSettings(adSettings), adUnit(std::move(adUnit)) {}

    // Held by reference, so the settings must outlive the wrapper. A changed live or orientation
    // setting takes effect at the next load.
    const AdSettings& adSettings;
    // The wrapper's own copy, independent of the list it was built from.
    AdUnit adUnit;
    // The caller waiting for the outcome of a show; empty when nobody waits.
    AdCallback callback;
};

// Success follows the earned reward, not the closing of the ad. This is also the only kind that
// reports Loading and Fail itself.
class CustomRewardedAd final : public ICustomAd, public std::enable_shared_from_this<CustomRewardedAd> {
public:
    CustomRewardedAd(const AdSettings& adSettings, AdUnit adUnit) : ICustomAd(adSettings, std::move(adUnit)) {}
    ~CustomRewardedAd() override;

    void Request() override;
    bool IsLoaded() const override;
    void Show(AdCallback showCallback) override;

private:
    void Loaded(std::shared_ptr<FullScreenAd> ad);
    void Fail();
    void HandleAdFullScreenContentOpened();
    void HandleAdFullScreenContentClosed();
    void HandleAdFullScreenContentFailed();
    void RewardEarned();

    std::shared_ptr<FullScreenAd> rewardedAd;
    // True from Request until the service answers; it holds off a second load.
    bool isLoadingAd = false;
    // False from the moment an ad opens until it closes or fails, which lets RewardEarned
    // recognise a late reward.
    bool isAdClosed = false;
};

// Success follows the closing of the ad. An attempt that cannot show leaves the caller without an
// answer.
class CustomInterstitialAd final : public ICustomAd, public std::enable_shared_from_this<CustomInterstitialAd> {
public:
    CustomInterstitialAd(const AdSettings& adSettings, AdUnit adUnit) : ICustomAd(adSettings, std::move(adUnit)) {}
    ~CustomInterstitialAd() override;

    void Request() override;
    bool IsLoaded() const override;
    void Show(AdCallback showCallback) override;

private:
    void Loaded(std::shared_ptr<FullScreenAd> ad);
    void HandleAdFullScreenContentOpened();
    void HandleAdFullScreenContentClosed();
    void HandleAdFullScreenContentFailed();

    std::shared_ptr<FullScreenAd> interstitialAd;
    bool isLoadingAd = false;
};

// Besides being loaded, this ad must be unexpired and not blocked by another full-screen ad. Since
// it does not override GetAdUnitId, it follows the same live or test choice as the others.
class CustomAppOpenAd final : public ICustomAd, public std::enable_shared_from_this<CustomAppOpenAd> {
public:
    // How long a loaded ad may wait before it is treated as unavailable and replaced.
    static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};

    CustomAppOpenAd(const AdSettings& adSettings, AdUnit adUnit) : ICustomAd(adSettings, std::move(adUnit)) {}
    ~CustomAppOpenAd() override;

    bool IsAppOpenAdAvailable() const;
    void Request() override;
    bool IsLoaded() const override { return IsAppOpenAdAvailable(); }
    void Show(AdCallback showCallback) override;

private:
    void Loaded(std::shared_ptr<FullScreenAd> ad);
    void Dismissed();

    // Null until a load succeeds, and again from dismissal until the next one does.
    std::shared_ptr<FullScreenAd> appOpenAd;
    std::int64_t appOpenExpireTime = 0;  // Microseconds of the clock.
};

// A banner has no show step: SetActive loads it or takes it down, and the service puts it on
// screen.
class CustomBannerView final : public ICustomAd, public std::enable_shared_from_this<CustomBannerView> {
public:
    CustomBannerView(const AdSettings& adSettings, AdUnit adUnit) : ICustomAd(adSettings, std::move(adUnit)) {}
    ~CustomBannerView() override;

    void Request() override;
    // Constant, so it says nothing about whether the strip has arrived.
    bool IsLoaded() const override { return true; }
    void Show(AdCallback) override {}
    // Show stores no callback, so there is nobody to report to.
    void Complete() override {}
    void Destroy();
    void SetActive(bool isActive);
    float BannerHeight() const { return bannerHeight; }

private:
    // In pixels; 0 from each new request until its load succeeds.
    float bannerHeight = 0;
    std::shared_ptr<BannerAd> bannerView;
    bool isLoadingAd = false;
    bool isLoadedAd = false;
};
