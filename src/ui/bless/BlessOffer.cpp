/*
 * Puts the blessing to the player as a yes/no alert, or opens the timer popup when a blessing
 * already runs. Show only builds the alert; its default yes answer leads to Accept, which tries a
 * ticket before an ad. A caller's own yes takes the place of that step, so Accept then runs only
 * if the caller calls it.
 */
#include "ui/bless/BlessOffer.h"

#include <fmt/format.h>

#include "GameBuilder/templates/AdUnitTemplate.h"
#include "engine/text/Localization.h"
#include "services/ads/AdsManager.h"
#include "ui/alerts/PopupAlertSetting.h"
#include "ui/popup/PopupManager.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"
#include "world/visitors/GameBuilderIdolYarrelSettings.h"

void BlessOffer::Show(GameBuilderIdolYarrelSettings& settings, GameBuilderTVHouseSettings& tickets,
                      std::function<void()> yes, std::function<void()> no) {
    if (!PopupManager::Instance) return;
    if (settings.RunBless()) {
        PopupManager::Instance->Show(PopupType::BlessTimer);
        return;
    }
    PopupAlertSetting alert;
    // The chance as a player writes it: 10 stays "10", 12.5 is "12.5".
    alert.message =
        Localization::Translate("IdolYarrelBlessMessage", {{"VALUE", fmt::format("{}", settings.BlessPercent)}});
    alert.no = Localization::Translate("No");
    alert.yes = Localization::Translate("WatchAd");
    // Settings are content, which outlives every popup.
    alert.noEvent = std::move(no);
    alert.yesEvent = yes ? std::move(yes) : std::function<void()>([&settings, &tickets] { Accept(settings, tickets); });
    alert.yesAd = tickets.HasTicket();
    PopupManager::Instance->ShowAlert(alert);
}

void BlessOffer::Accept(GameBuilderIdolYarrelSettings& settings, GameBuilderTVHouseSettings& tickets) {
    // The ticket is tried afresh here, because the player may answer long after Show asked
    // HasTicket.
    if (tickets.UseTicket()) {
        settings.BlessOn();
        return;
    }
    if (!AdsManager::Instance || !settings.AdUnitTemplate) return;
    AdsManager::Instance->Show(settings.AdUnitTemplate->entryName, "7", [&settings](AdCallbackState state) {
        // A state other than Success leaves the blessing as it was.
        if (state == AdCallbackState::Success) settings.BlessOn();
    });
}
