/*
 * Drives the ads of the four kinds through load, show and reload against the current AdService. A
 * full-screen wrapper requests an ad, keeps it in Loaded, shows it on demand and asks for a fresh
 * one once it has closed or failed. Service callbacks hold only weak references, so a wrapper may
 * be destroyed while a load is in flight. The rewarded and interstitial wrappers report opening
 * and closing through AdController::AdPause, which mutes sound and blocks app-open ads. Banners
 * instead load when activated and announce their height.
 */
#include "services/ads/CustomAds.h"

#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "services/ads/AdController.h"

namespace {

// Calls a method of the wrapper if it still exists.
template <class Wrapper>
std::function<void()> Later(const std::shared_ptr<Wrapper>& self, void (Wrapper::*method)()) {
    // The wrapper owns the ad and the ad owns this handler, so a strong reference would form a
    // cycle and neither would be freed. The lock also keeps the wrapper alive while the method
    // runs.
    return [weak = std::weak_ptr<Wrapper>(self), method] {
        if (const std::shared_ptr<Wrapper> wrapper = weak.lock()) (wrapper.get()->*method)();
    };
}

void Forget(std::shared_ptr<FullScreenAd>& ad) {
    if (!ad) return;
    // The handlers are cleared before Destroy, so that nothing the service does while destroying
    // the ad can call back into the wrapper. The reset acts on the caller's own member, which is
    // null afterwards.
    ad->onOpened = nullptr;
    ad->onClosed = nullptr;
    ad->onFailedToShow = nullptr;
    ad->Destroy();
    ad.reset();
}

}  // namespace

std::string ICustomAd::GetAdUnitId() const {
    // The kind decides the test unit, so units of one kind share it. With live units off and no
    // service, the id is empty.
    if (adSettings.IsAdLive()) return adUnit.androidId;
    const AdService* service = AdService::Current();
    return service ? service->TestUnitId(adUnit.adType) : std::string();
}

void ICustomAd::Complete() {
    // The member is emptied before the call, so a callback that starts another Show can store a
    // new one without it being wiped, and no callback gets Success twice.
    if (AdCallback waiting = std::exchange(callback, nullptr)) waiting(AdCallbackState::Success);
}

// ---- Rewarded

CustomRewardedAd::~CustomRewardedAd() {
    Forget(rewardedAd);
}

void CustomRewardedAd::Request() {
    // One load at a time: a request made during a load is ignored, and the load in flight serves
    // both.
    if (isLoadingAd) return;
    isLoadingAd = true;
    // An ad already held is dropped even if it could still be shown, unlike the interstitial,
    // which keeps it.
    Forget(rewardedAd);
    AdService* service = AdService::Current();
    if (!service) {
        // Left set, this flag would make each later request return at the top, and the unit could
        // not load again.
        isLoadingAd = false;
        return Log::Warning("There is no ad service to load \"{}\" from", adUnit.id);
    }
    service->Load(AdType::Reward, GetAdUnitId(), adSettings.ScreenOrientation(),
                  [weak = weak_from_this()](std::shared_ptr<FullScreenAd> ad, const std::string& error) {
                      const std::shared_ptr<CustomRewardedAd> self = weak.lock();
                      if (!self) {
                          // Nobody is left to own the ad, so it is destroyed here rather than left
                          // with the service.
                          if (ad) ad->Destroy();
                          return;
                      }
                      self->isLoadingAd = false;
                      if (!ad || !error.empty()) {
                          Log::Warning("The rewarded ad \"{}\" did not load: {}", self->adUnit.id, error);
                          // A caller still waiting, as after an ad closed before its reward, hears of it.
                          return self->Fail();
                      }
                      self->Loaded(std::move(ad));
                  });
}

void CustomRewardedAd::Loaded(std::shared_ptr<FullScreenAd> ad) {
    rewardedAd = std::move(ad);
    // The handlers are attached to each newly loaded ad, since Forget strips them from the old
    // one.
    const std::shared_ptr<CustomRewardedAd> self = shared_from_this();
    rewardedAd->onOpened = Later(self, &CustomRewardedAd::HandleAdFullScreenContentOpened);
    rewardedAd->onClosed = Later(self, &CustomRewardedAd::HandleAdFullScreenContentClosed);
    rewardedAd->onFailedToShow = Later(self, &CustomRewardedAd::HandleAdFullScreenContentFailed);
}

bool CustomRewardedAd::IsLoaded() const {
    return rewardedAd && rewardedAd->CanShow();
}

void CustomRewardedAd::Show(AdCallback showCallback) {
    if (!IsLoaded()) {
        // The callback hears Loading once and is not kept: the ad does not show by itself when it
        // arrives, and the player has to ask again.
        if (showCallback) showCallback(AdCallbackState::Loading);
        return Request();
    }
    // Stored before Show, so it is in place when the opening and reward handlers run.
    callback = std::move(showCallback);
    rewardedAd->Show(Later(shared_from_this(), &CustomRewardedAd::RewardEarned));
}

void CustomRewardedAd::HandleAdFullScreenContentOpened() {
    // The callback is called but kept, because Success or Fail is still to come.
    if (callback) callback(AdCallbackState::Opening);
    isAdClosed = false;
    AdController::AdPause(true);
}

void CustomRewardedAd::RewardEarned() {
    // A reward normally comes before the close. Should it come after, the pause is lifted again
    // before the caller is told.
    if (isAdClosed) AdController::AdPause(false);
    Complete();
}

void CustomRewardedAd::HandleAdFullScreenContentClosed() {
    isAdClosed = true;
    AdController::AdPause(false);
    // For an ad watched to its end the callback is already empty here, because RewardEarned came
    // first. The reload discards the used ad.
    Request();
}

// An ad that could not be presented never paused anything for long: the pause is lifted, the caller learns of the
// failure, and a fresh ad is loaded.
void CustomRewardedAd::HandleAdFullScreenContentFailed() {
    isAdClosed = true;
    AdController::AdPause(false);
    // Failing before the reload empties the callback, so if the new load fails too, the caller is
    // not told twice.
    Fail();
    Request();
}

void CustomRewardedAd::Fail() {
    // With nobody waiting, as in a preload, a failure ends silently after the log line.
    if (AdCallback waiting = std::exchange(callback, nullptr)) waiting(AdCallbackState::Fail);
}

// ---- Interstitial

CustomInterstitialAd::~CustomInterstitialAd() {
    Forget(interstitialAd);
}

void CustomInterstitialAd::Request() {
    // A showable ad is kept, so repeated requests cost nothing. An ad that can no longer be shown
    // gets past this test and is replaced below.
    if (IsLoaded() || isLoadingAd) return;
    AdService* service = AdService::Current();
    if (!service) return;
    // Set only after the service is known to exist, so the early return above has no flag to undo.
    isLoadingAd = true;
    Forget(interstitialAd);
    service->Load(AdType::Interstitial, GetAdUnitId(), adSettings.ScreenOrientation(),
                  [weak = weak_from_this()](std::shared_ptr<FullScreenAd> ad, const std::string& error) {
                      const std::shared_ptr<CustomInterstitialAd> self = weak.lock();
                      if (!self) {
                          if (ad) ad->Destroy();
                          return;
                      }
                      self->isLoadingAd = false;
                      if (!ad || !error.empty()) {
                          return Log::Warning("The interstitial ad \"{}\" did not load: {}", self->adUnit.id, error);
                      }
                      self->Loaded(std::move(ad));
                  });
}

void CustomInterstitialAd::Loaded(std::shared_ptr<FullScreenAd> ad) {
    interstitialAd = std::move(ad);
    const std::shared_ptr<CustomInterstitialAd> self = shared_from_this();
    interstitialAd->onOpened = Later(self, &CustomInterstitialAd::HandleAdFullScreenContentOpened);
    interstitialAd->onClosed = Later(self, &CustomInterstitialAd::HandleAdFullScreenContentClosed);
    interstitialAd->onFailedToShow = Later(self, &CustomInterstitialAd::HandleAdFullScreenContentFailed);
}

bool CustomInterstitialAd::IsLoaded() const {
    return interstitialAd && interstitialAd->CanShow();
}

void CustomInterstitialAd::Show(AdCallback showCallback) {
    // With no ad ready the callback is dropped without a call, and this attempt only starts a
    // load.
    if (!IsLoaded()) return Request();
    callback = std::move(showCallback);
    // There is no reward handler: for an interstitial, closing is what counts as success.
    interstitialAd->Show(nullptr);
}

void CustomInterstitialAd::HandleAdFullScreenContentOpened() {
    if (callback) callback(AdCallbackState::Opening);
    AdController::AdPause(true);
}

void CustomInterstitialAd::HandleAdFullScreenContentClosed() {
    AdController::AdPause(false);
    Request();
    // Last, so that when the caller hears Success the sound is back and the next ad has been
    // requested.
    Complete();
}

// Nothing was on screen: the caller hears nothing, as for any interstitial that cannot show, and a new one loads.
void CustomInterstitialAd::HandleAdFullScreenContentFailed() {
    callback = nullptr;
    Request();
}

// ---- App open

CustomAppOpenAd::~CustomAppOpenAd() {
    Forget(appOpenAd);
}

bool CustomAppOpenAd::IsAppOpenAdAvailable() const {
    // Another full-screen ad is open, so even a loaded and fresh app-open ad counts as
    // unavailable.
    if (AdController::IsLockAppOpen()) return false;
    return appOpenAd && appOpenAd->CanShow() && Clock::Now() < appOpenExpireTime;
}

void CustomAppOpenAd::Request() {
    // There is no loading flag here, so two loads can overlap. Loaded keeps the one that arrives
    // last.
    Forget(appOpenAd);
    AdService* service = AdService::Current();
    if (!service) return;
    service->Load(AdType::AppOpen, GetAdUnitId(), adSettings.ScreenOrientation(),
                  [weak = weak_from_this()](std::shared_ptr<FullScreenAd> ad, const std::string& error) {
                      const std::shared_ptr<CustomAppOpenAd> self = weak.lock();
                      if (!self || !ad || !error.empty()) {
                          // An ad delivered to a destroyed wrapper or together with an error is
                          // destroyed. The warning needs a living wrapper, because it reads the
                          // unit id from it.
                          if (ad) ad->Destroy();
                          if (self) Log::Warning("The app-open ad \"{}\" did not load: {}", self->adUnit.id, error);
                          return;
                      }
                      self->Loaded(std::move(ad));
                  });
}

void CustomAppOpenAd::Loaded(std::shared_ptr<FullScreenAd> ad) {
    Forget(appOpenAd);  // A load that overtook another.
    appOpenAd = std::move(ad);
    // The clock counts microseconds, so 4 hours adds 14,400,000,000. An ad loaded at 1,000,000 is
    // available up to 14,400,999,999 and expired from 14,401,000,000 on.
    appOpenExpireTime = Clock::Now() + std::chrono::duration_cast<std::chrono::microseconds>(APPOPEN_TIMEOUT).count();
    const std::shared_ptr<CustomAppOpenAd> self = shared_from_this();
    appOpenAd->onClosed = Later(self, &CustomAppOpenAd::Dismissed);
    appOpenAd->onFailedToShow = Later(self, &CustomAppOpenAd::Dismissed);
}

void CustomAppOpenAd::Show(AdCallback showCallback) {
    if (!IsAppOpenAdAvailable()) return Request();
    // Tested only once an ad could really show, so the skip is not spent on an attempt that would
    // have failed anyway. After an interstitial, the first such Show clears the flag and returns,
    // keeping the ad; the next one shows it.
    if (AdController::IsOnceLockAppOpen()) {
        AdController::SetOnceLockAppOpen(false);
        return;
    }
    callback = std::move(showCallback);
    appOpenAd->Show(nullptr);
}

// Closing and failing to show end alike: the ad is spent, and a new one is loaded with a new
// expiry time.
void CustomAppOpenAd::Dismissed() {
    Forget(appOpenAd);
    Request();
}

// ---- Banner

CustomBannerView::~CustomBannerView() {
    Destroy();
}

void CustomBannerView::Request() {
    Destroy();
    bannerHeight = 0;
    // Announces height 0 at once, so listeners do not go on reserving room for the old banner
    // while the new one loads.
    AdController::AdBanner(0);
    AdService* service = AdService::Current();
    if (!service) return;
    bannerView = service->MakeBanner(GetAdUnitId());
    if (!bannerView) return;
    std::weak_ptr<CustomBannerView> weak = weak_from_this();
    bannerView->onLoaded = [weak] {
        const std::shared_ptr<CustomBannerView> self = weak.lock();
        if (!self || !self->bannerView) return;
        // The height is read only now, because the service reports 0 until the banner has loaded.
        self->bannerHeight = self->bannerView->Height();
        self->isLoadingAd = false;
        self->isLoadedAd = true;
        AdController::AdBanner(self->bannerHeight);
    };
    bannerView->onLoadFailed = [weak](const std::string& error) {
        const std::shared_ptr<CustomBannerView> self = weak.lock();
        if (!self) return;
        self->isLoadingAd = false;
        Log::Warning("The banner \"{}\" did not load: {}", self->adUnit.id, error);
    };
    isLoadingAd = true;
    // Load comes after both handlers are attached, so a result cannot arrive unheard.
    bannerView->Load();
}

void CustomBannerView::Destroy() {
    if (!bannerView) return;
    // As with full-screen ads, the handlers go first, so a late load result cannot reach a banner
    // that was taken down. Calling this with no banner does nothing.
    bannerView->onLoaded = nullptr;
    bannerView->onLoadFailed = nullptr;
    bannerView->Destroy();
    bannerView.reset();
    isLoadedAd = false;
}

void CustomBannerView::SetActive(bool isActive) {
    if (isActive) {
        // Activating reloads the banner even if one is already up, because Request destroys the
        // old one first.
        Request();
    } else {
        Destroy();
    }
}
