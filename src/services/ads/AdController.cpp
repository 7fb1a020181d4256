/*
 * Sorts the ad units into one list of wrappers per kind and routes requests and shows to them by
 * unit id. The wrappers do the loading and showing; this code decides whether a call reaches one
 * and what the caller hears when it does not. With ads off the lists stay empty, so the entry
 * points for loading and showing test the setting first. The pause state is static: the wrappers
 * set it through AdPause, and the app-open wrapper reads it before showing.
 */
#include "services/ads/AdController.h"

#include "services/ads/AdSettings.h"
#include "services/ads/CustomAds.h"

namespace {

template <class Wrapper>
ICustomAd* FirstOf(const std::vector<std::shared_ptr<Wrapper>>& wrappers, const std::string& id) {
    for (const std::shared_ptr<Wrapper>& wrapper : wrappers) {
        // The first match wins on duplicate ids. The pointer handed back owns nothing and is good
        // only while the list keeps its wrapper.
        if (wrapper->Unit().id == id) return wrapper.get();
    }
    return nullptr;
}

}  // namespace

AdController::AdController(const AdSettings& adSettings, const std::vector<AdUnit>& ads) : adSettings(adSettings) {
    if (!adSettings.UseAd()) return;
    for (const AdUnit& unit : ads) {
        switch (unit.adType) {
            // The wrappers must be owned by a shared_ptr, because their loads and handlers refer
            // back to them through weak_from_this and shared_from_this.
            case AdType::Reward: rewardedAds.push_back(std::make_shared<CustomRewardedAd>(adSettings, unit)); break;
            case AdType::Interstitial:
                interstitialAds.push_back(std::make_shared<CustomInterstitialAd>(adSettings, unit));
                break;
            case AdType::AppOpen: appOpenAds.push_back(std::make_shared<CustomAppOpenAd>(adSettings, unit)); break;
            case AdType::Banner: bannerViews.push_back(std::make_shared<CustomBannerView>(adSettings, unit)); break;
            // A unit of type None gets no wrapper, so showing it later ends in Fail.
            default: break;
        }
    }
}

AdController::~AdController() = default;

void AdController::RequestAll() {
    if (!adSettings.UseAd()) return;
    for (const auto& wrapper : appOpenAds) wrapper->Request();
    for (const auto& wrapper : rewardedAds) wrapper->Request();
    for (const auto& wrapper : interstitialAds) wrapper->Request();
}

ICustomAd* AdController::Find(const std::string& id) const {
    // The order matters only when kinds share an id: a banner hides an app-open unit, which hides
    // a rewarded one, which hides an interstitial.
    if (ICustomAd* found = FirstOf(bannerViews, id)) return found;
    if (ICustomAd* found = FirstOf(appOpenAds, id)) return found;
    if (ICustomAd* found = FirstOf(rewardedAds, id)) return found;
    return FirstOf(interstitialAds, id);
}

void AdController::Request(const AdUnit* adUnit) {
    if (!adSettings.UseAd() || !adUnit) return;
    if (ICustomAd* wrapper = Find(adUnit->id)) wrapper->Request();
}

void AdController::Show(const AdUnit* adUnit, const AdCallback& callback) {
    // This test comes before the null test, so with ads off even a null unit succeeds.
    if (!adSettings.UseAd()) {
        if (callback) callback(AdCallbackState::Success);
        return;
    }
    if (!adUnit) {
        if (callback) callback(AdCallbackState::Fail);
        return;
    }
    if (FirstOf(bannerViews, adUnit->id)) return;
    if (ICustomAd* wrapper = Find(adUnit->id)) return wrapper->Show(callback);
    if (callback) callback(AdCallbackState::Fail);
}

void AdController::SetActiveBanner(bool isActive) {
    for (const auto& banner : bannerViews) banner->SetActive(isActive);
}

void AdController::AdPause(bool isPause) {
    // Closing leaves this flag set. After AdPause(true) and AdPause(false), isLockAppOpen is false
    // but isOnceLockAppOpen is still true, until an app-open show uses it up.
    if (isPause) isOnceLockAppOpen = true;
    isLockAppOpen = isPause;
    // Raised last, so that subscribers already see the new lock state.
    OnAdPause.Raise(isPause);
}

std::size_t AdController::WrapperCount() const {
    return bannerViews.size() + appOpenAds.size() + rewardedAds.size() + interstitialAds.size();
}
