#pragma once

#include <memory>
#include <vector>

#include "core/singleton/Singleton.h"
#include "services/ads/AdTypes.h"
#include "services/ads/IAdsListener.h"

class AdController;
class AdSettings;

// Where every feature asks for an ad: by the name of an ad unit, a placement tag and a callback. Callers hear at most
// Opening and then Success; a failure reaches the player as a toast alone.
class AdsManager final : public Singleton<AdsManager> {
public:
    static void Describe(Schema<AdsManager>& schema);
    AdsManager();
    ~AdsManager() override;

    // Keeps the listener and builds the wrappers of its units. Requests nothing.
    void Init(std::unique_ptr<IAdsListener> listener);
    // For the launch: asks for the player's consent and, where ads may be requested, starts the service and preloads
    // every ad. `done` runs once the consent is settled, whatever it came to.
    void RequestConsent(std::function<void()> done);
    void RequestAll();
    void Request(const AdUnit* adUnit);

    const AdUnit* GetAdUnit(const std::string& adUnitId) const;
    const AdUnit* GetAppOpenAdUnit() const;
    const std::vector<AdUnit>& AdUnits() const { return adUnits; }

    void Show(const std::string& adUnitId, const std::string& tag, AdCallback callback);
    void Show(const AdUnit* adUnit, const std::string& tag, AdCallback callback);

    void SetActiveBanner(bool isActive);
    void RemoveAds();
    // Holds all sound while a full-screen ad is open.
    void HandlerAdPause(bool isPause);

    static inline Event<> OnAdRemoved;

    const AdController* Controller() const { return adController.get(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    // Builds the controller with the listener it has, making the game's own when it has none.
    AdController& Built();

    AdSettings* adSettings = nullptr;
    std::unique_ptr<AdController> adController;
    std::unique_ptr<IAdsListener> adsListener;
    std::vector<AdUnit> adUnits;
    bool pausedAudio = false;
};
