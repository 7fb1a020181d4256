/*
 * Takes the game's requests for ads, passes them to an AdController and turns the outcome into
 * callbacks, toasts and sound control. The listener supplies the units and hears of the results;
 * the controller is built from those units, on Init or on the first call that needs it. Consent,
 * service start and preloading run as a chain of asynchronous steps, each checking that this
 * manager still exists. Pauses arrive through the static OnAdPause event, not through the
 * controller object.
 */
#include "services/ads/AdsManager.h"

#include "engine/assets/Schema.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "services/ads/AdController.h"
#include "services/ads/AdService.h"
#include "services/ads/AdSettings.h"
#include "services/ads/AppAdsListener.h"

void AdsManager::Describe(Schema<AdsManager>& schema) {
    schema.Required("adSettings", &AdsManager::adSettings);
    schema.Method("RemoveAds", &AdsManager::RemoveAds);
}

// Constructor and destructor are defined here because the unique_ptr to AdController needs the
// complete type, which the header only forward-declares.
AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

void AdsManager::OnCreate() {
    Singleton::OnCreate();
    // A duplicate that is not the singleton instance must not subscribe, or one pause would be
    // handled twice.
    if (!IsInstance()) return;
    AdController::OnAdPause.Subscribe(this, &AdsManager::HandlerAdPause);
}

void AdsManager::OnDestroy() {
    AdController::OnAdPause.Unsubscribe(this, &AdsManager::HandlerAdPause);
    // Sound is released only if this manager holds it, so that destroying it during an ad does not
    // leave the game silent.
    if (pausedAudio) Audio::SetPaused(false);
}

void AdsManager::Init(std::unique_ptr<IAdsListener> listener) {
    adsListener = std::move(listener);
    if (!adsListener) adsListener = std::make_unique<AppAdsListener>();
    // Calling Init again replaces this list, so AdUnit pointers handed out earlier must not be
    // kept across it. The wrappers hold their own copies.
    adUnits = adsListener->CreateAdUnits();
    adController = std::make_unique<AdController>(*adSettings, adUnits);
}

AdController& AdsManager::Built() {
    // Moving the listener through Init keeps one that is already set; a null one makes Init create
    // the default.
    if (!adController) Init(std::move(adsListener));
    return *adController;
}

void AdsManager::RequestConsent(std::function<void()> done) {
    AdService* service = AdService::Current();
    if (!service) {
        Log::Warning("There is no ad service to ask for consent; ads will load when they are asked for");
        if (done) done();
        return;
    }
    // `done` sits outside the life check, so the launch goes on even if this manager has been
    // destroyed. It does not wait for Initialize to finish or for the ads to load.
    service->RequestConsent([this, life = GetLife(), done = std::move(done)](bool canRequestAds) {
        if (life.Target() && canRequestAds) {
            // The service is looked up again because it may have changed or gone while the player
            // was answering.
            if (AdService* started = AdService::Current()) {
                started->Initialize([this, life] {
                    if (life.Target()) RequestAll();
                });
            }
        }
        if (done) done();
    });
}

void AdsManager::RequestAll() {
    Built().RequestAll();
}

void AdsManager::Request(const AdUnit* adUnit) {
    Built().Request(adUnit);
}

const AdUnit* AdsManager::GetAdUnit(const std::string& adUnitId) const {
    for (const AdUnit& unit : adUnits) {
        if (unit.id == adUnitId) return &unit;
    }
    return nullptr;
}

const AdUnit* AdsManager::GetAppOpenAdUnit() const {
    for (const AdUnit& unit : adUnits) {
        if (unit.adType == AdType::AppOpen) return &unit;
    }
    return nullptr;
}

void AdsManager::Show(const std::string& adUnitId, const std::string& tag, AdCallback callback) {
    // The units exist only once the controller is built, so this must come before the lookup;
    // otherwise a first call would find no unit.
    Built();
    Show(GetAdUnit(adUnitId), tag, std::move(callback));
}

void AdsManager::Show(const AdUnit* adUnit, const std::string& tag, AdCallback callback) {
    AdController& controller = Built();
    // With ads removed the caller gets Success, so rewards still work, but ShownAd is not called
    // and the ad is not counted.
    if (adsListener->IsRemoveAd()) {
        if (callback) callback(AdCallbackState::Success);
        return;
    }
    // The id is copied because the outcome can arrive long after the caller's pointer has stopped
    // being valid.
    std::string unitId = adUnit ? adUnit->id : std::string();
    controller.Show(adUnit, [this, life = GetLife(), unitId = std::move(unitId), tag,
                             callback = std::move(callback)](AdCallbackState state) {
        if (!life.Target()) return;
        switch (state) {
            case AdCallbackState::Success:
                // The listener hears first, so the ad is already counted when the caller grants
                // its reward.
                if (adsListener) adsListener->ShownAd(unitId, tag);
                if (callback) callback(AdCallbackState::Success);
                break;
            case AdCallbackState::Opening:
                if (callback) callback(AdCallbackState::Opening);
                break;
            case AdCallbackState::Fail:
            // The caller's callback is not run here. The toast depends on whether the service can
            // be reached; having no service counts as a network error.
            case AdCallbackState::Loading: {
                const AdService* service = AdService::Current();
                if (service && service->IsReachable()) {
                    adsListener->LoadingAd();
                } else {
                    adsListener->NetworkError();
                }
                break;
            }
        }
    });
}

void AdsManager::SetActiveBanner(bool isActive) {
    // The listener can be used unchecked because Init sets it before it builds the controller.
    // Without a controller there is no banner to change, and none is built for this.
    if (adController) adController->SetActiveBanner(isActive && !adsListener->IsRemoveAd());
}

void AdsManager::RemoveAds() {
    SetActiveBanner(false);
    OnAdRemoved.Raise();
}

void AdsManager::HandlerAdPause(bool isPause) {
    pausedAudio = isPause;
    Audio::SetPaused(isPause);
}
