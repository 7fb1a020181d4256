#pragma once

#include <functional>
#include <memory>
#include <string>

#include "GameBuilder/templates/AdUnitTemplate.h"
#include "services/ads/AdSettings.h"

// A full-screen ad that the service has loaded. The service reports what happens to it through the handlers, each on
// a later frame than the call that caused it.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual bool CanShow() const = 0;
    // From here until onClosed or onFailedToShow the service takes all input. A rewarded ad watched to its end calls
    // the reward handler before onClosed.
    virtual void Show(std::function<void()> onRewardEarned) = 0;
    virtual void Destroy() = 0;

    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void()> onFailedToShow;
};

// A strip of ad along the top of the screen.
class BannerAd {
public:
    virtual ~BannerAd() = default;

    virtual void Load() = 0;
    // In screen pixels; 0 until it has loaded.
    virtual float Height() const = 0;
    virtual void Destroy() = 0;

    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onLoadFailed;
};

// What the ad wrappers ask of the service that serves the ads.
class AdService {
public:
    using Loaded = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& error)>;

    // The service in use, or null.
    static AdService* Current() { return current; }
    // Null when the service goes.
    static void Use(AdService* service) { current = service; }

    // Loads an ad of a kind for a unit id; the completion gets the ad, or null and the reason.
    virtual void Load(AdType type, const std::string& unitId, AdScreenOrientation orientation, Loaded done) = 0;
    virtual std::shared_ptr<BannerAd> MakeBanner(const std::string& unitId) = 0;
    // Whether ads may be requested for this player, once any consent form has been dealt with.
    virtual void RequestConsent(std::function<void(bool canRequestAds)> done) = 0;
    virtual void Initialize(std::function<void()> done) = 0;
    // Whether the service can be reached.
    virtual bool IsReachable() const = 0;
    // The unit that serves test ads of a kind.
    virtual std::string TestUnitId(AdType type) const = 0;

protected:
    ~AdService() = default;

private:
    static inline AdService* current = nullptr;
};
