/*
 * Connects the ad manager to the game: content database templates become ad units, failures become
 * translated text alerts, and a finished ad is reported to the game's events and the TV house
 * settings.
 */
#include "services/ads/AppAdsListener.h"

#include "GameBuilder/database/GameDatabase.h"
#include "core/events/GameEvents.h"
#include "engine/text/Localization.h"
#include "ui/alerts/TextAlertEvents.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"

std::vector<AdUnit> AppAdsListener::CreateAdUnits() {
    std::vector<AdUnit> units;
    // Without a database the list is empty, so the controller built from it has no wrappers.
    if (!GameDatabase::Instance) return units;
    for (const AdUnitTemplate* unit : GameDatabase::Instance->AdUnitTemplates()) {
        units.push_back(
            {.id = unit->entryName, .adType = unit->Type, .androidId = unit->AndroidUnitId, .iOSId = unit->IOSUnitId});
    }
    return units;
}

void AppAdsListener::LoadingAd() {
    TextAlertEvents::Show(Localization::Translate("LoadingAdMsg"));
}

void AppAdsListener::NetworkError() {
    TextAlertEvents::Show(Localization::Translate("NetErrorMsg"));
}

// Only the placement tag is passed on; which unit was shown makes no difference here.
void AppAdsListener::ShownAd(const std::string& /*adUnitId*/, const std::string& tag) {
    GameEvents::AdShow(tag);
    if (GameDatabase::Instance) GameDatabase::Instance->TVHouseSettings().ProgressViewAdCount();
}
