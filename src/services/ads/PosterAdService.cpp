/*
 * Serves ads from scene templates instead of a network. Load answers with a PosterOffer, whose
 * Show goes to Present; that puts up a PosterAd and turns its close into the offer's callbacks.
 * Banners are made directly and fill themselves in their own Load. Answers to callers go through
 * Later, so the objects they need are captured by shared or weak pointer, or by handle, and
 * checked again when the answer runs.
 */
#include "services/ads/PosterAdService.h"

#include "engine/assets/Schema.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Template.h"
#include "services/ads/PosterAd.h"

namespace {

// Calls a handler from a copy, since the handler may replace itself.
void Call(const std::function<void()>& handler) {
    // An empty handler is skipped, so callers need not check whether one was set.
    if (std::function<void()> copy = handler) copy();
}

}  // namespace

// A poster that has been loaded for a unit. It can be shown once.
class PosterOffer final : public FullScreenAd, public std::enable_shared_from_this<PosterOffer> {
public:
    PosterOffer(PosterAdService& service, AdType type) : service(&service), type(type) {}

    bool CanShow() const override { return service && !shown && !destroyed; }
    void Show(std::function<void()> onRewardEarned) override {
        if (!CanShow()) return;
        // Set before Present, so that a second Show on the same offer is refused by CanShow.
        shown = true;
        // The shared pointer keeps the offer alive in the poster's callbacks, even if the caller
        // drops its own. This needs an offer owned by a shared_ptr, as Load makes it.
        service->Present(shared_from_this(), std::move(onRewardEarned));
    }
    // Only bars a later Show. A poster already up stays, and still reports its close.
    void Destroy() override { destroyed = true; }

    Handle<PosterAdService> service;
    AdType type;
    bool shown = false;
    bool destroyed = false;
};

// A strip along the top of the screen, with the poster of the moment.
class PosterBanner final : public BannerAd, public std::enable_shared_from_this<PosterBanner> {
public:
    explicit PosterBanner(PosterAdService& service) : service(&service) {}
    ~PosterBanner() override { Destroy(); }

    void Load() override {
        if (!service) return;
        // The weak pointer lets a banner be dropped while its answer is pending; the answer then
        // ends without calling anyone.
        service->Later([weak = weak_from_this()] {
            const std::shared_ptr<PosterBanner> self = weak.lock();
            if (!self || !self->service) return;
            if (PosterAdService::faults.fail || !self->service->bannerTemplate) {
                if (std::function<void(const std::string&)> failed = self->onLoadFailed) failed("no banner today");
                return;
            }
            // A repeated Load takes the earlier strip down first, so one banner never has two.
            self->Destroy();
            self->strip = &self->service->bannerTemplate->Instantiate(&self->service->Owner());
            Call(self->onLoaded);
        });
    }
    // Zero until a strip is loaded, or when it has no "Strip" child. Otherwise canvas units are
    // scaled: a bar 100 high at scale 1.5 gives 150.
    float Height() const override {
        const Object* bar = strip ? strip->Find("Strip") : nullptr;
        return bar ? bar->Size().y * Canvas::Scale() : 0;
    }
    void Destroy() override {
        if (strip) strip->Destroy();
        strip = nullptr;
    }

private:
    Handle<PosterAdService> service;
    Handle<Object> strip;
};

void PosterAdService::Describe(Schema<PosterAdService>& schema) {
    schema.Required("posterTemplate", &PosterAdService::posterTemplate);
    schema.Field("bannerTemplate", &PosterAdService::bannerTemplate);
}

void PosterAdService::OnCreate() {
    Singleton::OnCreate();
    if (IsInstance()) Use(this);
}

void PosterAdService::OnDestroy() {
    // Deregisters only itself, so the end of a duplicate leaves the registered service in place.
    if (Current() == this) Use(nullptr);
}

void PosterAdService::Later(std::function<void()> answer) {
    Run(AnswerLater(faults, std::move(answer)));
}

std::string PosterAdService::TestUnitId(AdType type) const {
    switch (type) {
        case AdType::Reward: return "poster-test-reward";
        case AdType::Interstitial: return "poster-test-interstitial";
        case AdType::AppOpen: return "poster-test-app-open";
        case AdType::Banner: return "poster-test-banner";
        default: return {};
    }
}

void PosterAdService::Load(AdType type, const std::string& unitId, AdScreenOrientation /*orientation*/, Loaded done) {
    // The id is captured by value because the caller's string may be gone by the time this runs. A
    // failure passes a null ad and a reason, a success passes the offer and an empty text.
    Later([this, type, unitId, done = std::move(done)] {
        if (faults.fail || faults.offline) return done(nullptr, "no poster could be fetched");
        if (unitId.empty()) return done(nullptr, "the unit has no id");
        done(std::make_shared<PosterOffer>(*this, type), {});
    });
}

std::shared_ptr<BannerAd> PosterAdService::MakeBanner(const std::string& /*unitId*/) {
    return std::make_shared<PosterBanner>(*this);
}

// Our posters follow nobody around, so there is nothing to consent to.
void PosterAdService::RequestConsent(std::function<void(bool canRequestAds)> done) {
    Later([done = std::move(done)] { done(!faults.fail); });
}

void PosterAdService::Initialize(std::function<void()> done) {
    Later(std::move(done));
}

void PosterAdService::Present(std::shared_ptr<PosterOffer> offer, std::function<void()> onRewardEarned) {
    // Only one poster stands at a time, so one still up is removed first.
    if (showing) showing->Owner().Destroy();
    Object& shown = posterTemplate->Instantiate(&Owner());
    PosterAd& poster = shown.Require<PosterAd>();
    showing = &poster;
    const bool failing = faults.fail;
    if (failing) {
        // The poster never comes up: it holds the input until the service owns up to the failure.
        Later([offer, object = Handle<Object>(&shown)] {
            if (object) object->Destroy();
            Call(offer->onFailedToShow);
        });
        return;
    }
    // Rewarded ads pay only when watched to the end; the reward comes before the close.
    poster.Begin(nextPage++, [this, offer, object = Handle<Object>(&shown),
                              onRewardEarned = std::move(onRewardEarned)](bool watched) {
        Later([offer, object, watched, onRewardEarned] {
            // An interstitial watched to the end gets onClosed alone, and so does a rewarded ad
            // closed with 2 seconds left. The poster is destroyed last, and the handle is tested
            // because a handler may already have put up another poster, which removes this one.
            if (watched && offer->type == AdType::Reward) Call(onRewardEarned);
            Call(offer->onClosed);
            if (object) object->Destroy();
        });
    });
    Later([offer] { Call(offer->onOpened); });
}
