#include "services/ads/AppAdsListener.h"

#include "core/events/GameEvents.h"
#include "engine/text/Localization.h"
#include "ui/alerts/TextAlertEvents.h"

// The units come from the content database's ad unit templates, which are not loaded yet.
std::vector<AdUnit> AppAdsListener::CreateAdUnits() {
    return {};
}

void AppAdsListener::LoadingAd() {
    TextAlertEvents::Show(Localization::Translate("LoadingAdMsg"));
}

void AppAdsListener::NetworkError() {
    TextAlertEvents::Show(Localization::Translate("NetErrorMsg"));
}

void AppAdsListener::ShownAd(const std::string& /*adUnitId*/, const std::string& tag) {
    GameEvents::AdShow(tag);
}
