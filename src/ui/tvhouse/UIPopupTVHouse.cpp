/*
 * Shows the player's ticket count, the free ticket level and the progress towards the next level.
 * SetUI redraws all of it from the ticket settings, both on the popup's init event and whenever
 * the ticket count changes while the popup is enabled. The recharge countdown takes a separate
 * path: its text is written only by the daily timer's event.
 */
#include "ui/tvhouse/UIPopupTVHouse.h"

#include <fmt/format.h>

#include "engine/assets/Schema.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "world/daynight/GameBuilderTimeSettings.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"

void UIPopupTVHouse::Describe(Schema<UIPopupTVHouse>& schema) {
    schema.Required("remainCountText", &UIPopupTVHouse::remainCountText);
    schema.Required("timeToRechargeText", &UIPopupTVHouse::timeToRechargeText);
    schema.Required("freeLevelText", &UIPopupTVHouse::freeLevelText);
    schema.Required("currentFreeCountText", &UIPopupTVHouse::currentFreeCountText);
    schema.Required("nextFreeCountText", &UIPopupTVHouse::nextFreeCountText);
    schema.Required("freeAdCountProgressImage", &UIPopupTVHouse::freeAdCountProgressImage);
    schema.Required("freeAdCountProgressText", &UIPopupTVHouse::freeAdCountProgressText);
    schema.Field("maxFreeLevelControllObjects", &UIPopupTVHouse::maxFreeLevelControllObjects);
    schema.Required("tvHouseSettings", &UIPopupTVHouse::tvHouseSettings);
    schema.Required("timeSettings", &UIPopupTVHouse::timeSettings);
    schema.Method("Init", &UIPopupTVHouse::Init);
}

// Each subscription here has its match in OnDisable. The two lists must stay in step, or a
// disabled popup would go on being called.
void UIPopupTVHouse::OnEnable() {
    tvHouseSettings->OnTVHouseTicketChanged.Subscribe(this, &UIPopupTVHouse::TVHouseTicketChanged);
    timeSettings->OnTimeDailyTimer.Subscribe(this, &UIPopupTVHouse::TimeDailyTimer);
}

void UIPopupTVHouse::OnDisable() {
    tvHouseSettings->OnTVHouseTicketChanged.Unsubscribe(this, &UIPopupTVHouse::TVHouseTicketChanged);
    timeSettings->OnTimeDailyTimer.Unsubscribe(this, &UIPopupTVHouse::TimeDailyTimer);
}

void UIPopupTVHouse::SetUI() {
    GameBuilderTVHouseSettings& tickets = *tvHouseSettings;
    // At the top level there is no next level to count towards, so the level reads "Lv.MAX", the
    // bar is empty, the progress text is a dash and the listed objects are hidden.
    const bool top = tickets.IsMaxFreeLevel();
    remainCountText->SetText(fmt::format("{} / {}", tickets.TicketCount(), tickets.MaxTicketCount()));
    freeLevelText->SetText(top ? std::string("Lv.MAX") : fmt::format("Lv.{}", tickets.FreeLevel()));
    currentFreeCountText->SetText(std::to_string(tickets.CurrentFreeTicketCount()));
    nextFreeCountText->SetText(std::to_string(tickets.NextFreeTicketCount()));
    const int required = tickets.RequireViewAdCount();
    // 3 views of 10 fill 0.3 of the bar, and 12 of 10 are capped at 1. A requirement of zero or
    // less gives an empty bar, so the division never sees a zero.
    freeAdCountProgressImage->fillAmount =
        top || required <= 0 ? 0 : std::min(1.0f, static_cast<float>(tickets.ViewAdCount()) / required);
    freeAdCountProgressText->SetText(top ? std::string("-") : fmt::format("{} / {}", tickets.ViewAdCount(), required));
    for (const Handle<Object>& object : maxFreeLevelControllObjects) {
        // Empty entries in the authored list are skipped.
        if (object) object->SetActive(!top);
    }
}

// The time arrives as finished text and is shown as it is.
void UIPopupTVHouse::TimeDailyTimer(const std::string& time) {
    timeToRechargeText->SetText(time);
}
