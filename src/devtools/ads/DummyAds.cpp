/*
 * Plays a pretend ad: the manager stores what to do afterwards and instantiates the overlay, which
 * then counts down by itself. When the time is up, the overlay reports to the manager, if there is
 * one, and destroys its own object.
 */
#include "devtools/ads/DummyAds.h"

#include <fmt/format.h>

#include "engine/assets/Schema.h"
#include "engine/base/Time.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Template.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"

void DummyAdsManager::Describe(Schema<DummyAdsManager>& schema) {
    schema.Required("dummyAdsTemplate", &DummyAdsManager::dummyAdsTemplate);
    schema.Required("tvHouseSettings", &DummyAdsManager::tvHouseSettings);
    schema.Method("Try", &DummyAdsManager::Try);
}

void DummyAdsManager::Show(std::function<void()> next) {
    callback = std::move(next);
    dummyAdsTemplate->Instantiate();
}

void DummyAdsManager::Hide() {
    tvHouseSettings->ProgressViewAdCount();
    if (callback) callback();
}

void DummyAds::Describe(Schema<DummyAds>& schema) {
    schema.Field("time", &DummyAds::time);
    schema.Required("text", &DummyAds::text);
}

void DummyAds::OnEnable() {
    Time::SetScale(0);
}

// Whatever the scale was before, the game runs at its normal pace again.
void DummyAds::OnDisable() {
    Time::SetScale(1);
}

void DummyAds::Update() {
    if (timer <= time) {
        // The overlay has set the game's scale to 0, so only the unscaled delta moves the
        // countdown on.
        timer += Time::UnscaledDelta();
        // The cast drops the fraction: 0.5 seconds into 30 shows 29, and a last step less than a
        // second past the end shows 0.
        text->SetText(fmt::format("{}", static_cast<int>(time - timer)));
        return;
    }
    if (DummyAdsManager::Instance) DummyAdsManager::Instance->Hide();
    Owner().Destroy();
}
