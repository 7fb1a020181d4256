#pragma once

#include "core/singleton/Singleton.h"
#include "services/ads/AdService.h"
#include "services/common/LocalService.h"

class PosterAd;
class PosterOffer;
class Template;

// The ads of this game: posters for the town's own shops, full screen, with a countdown and a close button. They need
// no consent and no network.
class PosterAdService final : public Singleton<PosterAdService>, public AdService {
public:
    static void Describe(Schema<PosterAdService>& schema);

    void Load(AdType type, const std::string& unitId, AdScreenOrientation orientation, Loaded done) override;
    std::shared_ptr<BannerAd> MakeBanner(const std::string& unitId) override;
    void RequestConsent(std::function<void(bool canRequestAds)> done) override;
    void Initialize(std::function<void()> done) override;
    bool IsReachable() const override { return !faults.offline; }
    std::string TestUnitId(AdType type) const override;

    // The poster on screen, if any.
    PosterAd* Showing() const { return showing.Get(); }

    // Read at each request.
    static inline ServiceFaults faults;

private:
    friend class PosterOffer;
    friend class PosterBanner;

    void OnCreate() override;
    void OnDestroy() override;
    // Puts the poster up at once, so that it takes all input from this frame on.
    void Present(std::shared_ptr<PosterOffer> offer, std::function<void()> onRewardEarned);
    void Later(std::function<void()> answer);

    Template* posterTemplate = nullptr;
    Template* bannerTemplate = nullptr;
    int nextPage = 0;
    Handle<PosterAd> showing;
};
