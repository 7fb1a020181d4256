/*
 * Steps through a queue of event notices inside one popup. Init fills the queue from the database,
 * and Show takes the next picture off its front after each button tap, or hides the popup once the
 * queue is empty. The handlers share the open flag: it is set in Init and cleared in Closed, so
 * later taps do nothing and a second hide raises no further event.
 */
#include "ui/notices/UIPopupEventNotice.h"

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/notices/GameEventNotice.h"
#include "core/events/GameEvents.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "ui/popup/UIPopupBehaviour.h"

void UIPopupEventNotice::Describe(Schema<UIPopupEventNotice>& schema) {
    schema.Required("popupBehaviour", &UIPopupEventNotice::popupBehaviour);
    schema.Required("mainImage", &UIPopupEventNotice::mainImage);
    schema.Required("noWatchTodayButton", &UIPopupEventNotice::noWatchTodayButton);
    schema.Required("closeButton", &UIPopupEventNotice::closeButton);
    schema.Method("Init", &UIPopupEventNotice::Init);
    schema.Method("Closed", &UIPopupEventNotice::Closed);
}

void UIPopupEventNotice::OnCreate() {
    noWatchTodayButton->onClick.Subscribe(this, &UIPopupEventNotice::ClickNoWatchToday);
    closeButton->onClick.Subscribe(this, &UIPopupEventNotice::ClickClose);
}

void UIPopupEventNotice::Init() {
    open = true;
    queue.clear();
    for (GameEventNotice* notice : GameDatabase::Instance->EventNotices()) {
        if (notice->IsShow()) queue.push_back(notice);
    }
    Show();
}

// A notice leaves the queue as it is shown, so the queue holds only pictures still to come. With
// two notices, the first tap brings up the second and the next tap hides the popup.
void UIPopupEventNotice::Show() {
    if (queue.empty()) return popupBehaviour->Hide();
    currentEventNotice = queue.front();
    queue.pop_front();
    mainImage->SetSprite(currentEventNotice->entryIcon);
}

void UIPopupEventNotice::ClickNoWatchToday() {
    if (!open) return;
    if (currentEventNotice) currentEventNotice->NoWatchToday();
    Show();
}

void UIPopupEventNotice::ClickClose() {
    if (open) Show();
}

void UIPopupEventNotice::Closed() {
    if (!open) return;
    // Cleared before the event is raised, so that a hide arriving while listeners run stops at the
    // check above.
    open = false;
    queue.clear();
    GameEvents::EventNoticeClose();
}
