/*
 * Fills the offline reward popup and leads its three buttons to one claim. Init calls SetUI, which
 * reads the amount, the time and the ticket state from the settings and wires the buttons. The
 * plain button claims at once, the ad button after a successful ad, and the ticket button once a
 * ticket has been used. Claim then has the settings pay out and hides the popup.
 */
#include "ui/offline/UIPopupOfflineReward.h"

#include <algorithm>

#include <fmt/format.h>

#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/templates/AdUnitTemplate.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "services/ads/AdsManager.h"
#include "ui/popup/UIPopupBehaviour.h"
#include "world/offline/GameBuilderOfflineRewardSettings.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"

void UIPopupOfflineReward::Describe(Schema<UIPopupOfflineReward>& schema) {
    schema.Required("rewardImage", &UIPopupOfflineReward::rewardImage);
    schema.Required("rewardText", &UIPopupOfflineReward::rewardText);
    schema.Required("timeText", &UIPopupOfflineReward::timeText);
    schema.Required("progressFillImage", &UIPopupOfflineReward::progressFillImage);
    schema.Required("progressText", &UIPopupOfflineReward::progressText);
    schema.Required("adButton", &UIPopupOfflineReward::adButton);
    schema.Required("adTicketButton", &UIPopupOfflineReward::adTicketButton);
    schema.Required("getButton", &UIPopupOfflineReward::getButton);
    schema.Required("offlineRewardSettings", &UIPopupOfflineReward::offlineRewardSettings);
    schema.Required("tvHouseSettings", &UIPopupOfflineReward::tvHouseSettings);
    schema.Method("Init", &UIPopupOfflineReward::Init);
}

void UIPopupOfflineReward::OnCreate() {
    // Looked up with Get, so it may be empty; Claim tests it before hiding the popup.
    popupBehaviour = Owner().Get<UIPopupBehaviour>();
}

void UIPopupOfflineReward::SetUI() {
    GameBuilderOfflineRewardSettings& settings = *offlineRewardSettings;
    const GameItem& item = *settings.RewardItem;
    rewardImage->SetSprite(item.IconTemplate ? item.IconTemplate->IconL : item.entryIcon);
    rewardText->SetText(settings.PrintRewardAmount());
    const int seconds = settings.TotalOfflineRewardTime();
    // Whole minutes, rounded down: 3599 seconds are shown as 59.
    timeText->SetText(Localization::Translate("OfflineRewardMinutes", {{"0", std::to_string(seconds / 60)}}));
    // The bar shows the collected share of the cap: 1800 seconds out of 7200 fill 0.25 of it, and
    // a time beyond the cap stays at 1. Without a positive cap the division is skipped and the bar
    // is full.
    progressFillImage->fillAmount =
        settings.OfflineRewardTimeMax > 0
            ? std::clamp(static_cast<float>(seconds) / static_cast<float>(settings.OfflineRewardTimeMax), 0.0f, 1.0f)
            : 1.0f;
    progressText->SetText(fmt::format("{} / {}", seconds / 60, settings.OfflineRewardTimeMax / 60));
    // The ad and ticket buttons exclude each other: a player holding a ticket is offered that
    // instead of the ad. The choice is made when SetUI runs and is not updated by itself.
    const bool ticket = tvHouseSettings->HasTicket();
    adButton->Owner().SetActive(!ticket);
    adTicketButton->Owner().SetActive(ticket);

    // SetUI runs on every Init, so each handler is removed before it is added. Otherwise a popup
    // opened twice would claim twice on one tap.
    adButton->onClick.Unsubscribe(this, &UIPopupOfflineReward::ClickAdReward);
    adButton->onClick.Subscribe(this, &UIPopupOfflineReward::ClickAdReward);
    adTicketButton->onClick.Unsubscribe(this, &UIPopupOfflineReward::ClickAdTicketReward);
    adTicketButton->onClick.Subscribe(this, &UIPopupOfflineReward::ClickAdTicketReward);
    getButton->onClick.Unsubscribe(this, &UIPopupOfflineReward::ClickGetReward);
    getButton->onClick.Subscribe(this, &UIPopupOfflineReward::ClickGetReward);
}

void UIPopupOfflineReward::ClickAdReward() {
    // The ad reports back later, when this popup may be gone, so the callback holds a Handle and
    // tests it before the claim. A result other than Success claims nothing and leaves the popup
    // open.
    AdsManager::Instance->Show(offlineRewardSettings->AdUnitTemplate->entryName, "8",
                               [self = Handle<UIPopupOfflineReward>(this)](AdCallbackState state) {
                                   if (state == AdCallbackState::Success && self) self->Claim(true, self->adButton);
                               });
}

void UIPopupOfflineReward::ClickAdTicketReward() {
    // The ticket has to be accepted first; if UseTicket returns false, nothing is claimed and the
    // popup stays.
    if (tvHouseSettings->UseTicket()) Claim(true, adTicketButton);
}

void UIPopupOfflineReward::ClickGetReward() {
    Claim(false, getButton);
}

void UIPopupOfflineReward::Claim(bool isAd, const Handle<Button>& from) {
    // isAd tells the settings which kind of claim this is. The tapped button's position goes with
    // it and is read while the popup is still up, before Hide.
    offlineRewardSettings->GetReward(isAd, Vec2(from->Owner().Position()));
    if (popupBehaviour) popupBehaviour->Hide();
}
