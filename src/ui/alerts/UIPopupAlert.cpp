/*
 * Fills the confirmation from a stored setting and runs the caller's answer. The setting must be
 * handed over before Init, which puts its texts into the view; the clicks later read their
 * callbacks from the same copy.
 */
#include "ui/alerts/UIPopupAlert.h"

#include "engine/assets/Schema.h"
#include "engine/canvas/Text.h"

void UIPopupAlert::Describe(Schema<UIPopupAlert>& schema) {
    schema.Required("messageText", &UIPopupAlert::messageText);
    schema.Required("noPanel", &UIPopupAlert::noPanel);
    schema.Required("noText", &UIPopupAlert::noText);
    schema.Required("yesPanel", &UIPopupAlert::yesPanel);
    schema.Required("yesText", &UIPopupAlert::yesText);
    schema.Required("yesAdTicketPanel", &UIPopupAlert::yesAdTicketPanel);
    schema.Method("Init", &UIPopupAlert::Init);
    schema.Method("ClickNo", &UIPopupAlert::ClickNo);
    schema.Method("ClickYes", &UIPopupAlert::ClickYes);
}

void UIPopupAlert::SetUI() {
    SetMessage(popupAlertSetting.message);
    SetButton(popupAlertSetting.no, popupAlertSetting.yes, popupAlertSetting.yesAd);
}

// Exactly one yes panel shows: with yesAd the ticket panel replaces yesPanel. The label goes to
// yesText in both cases.
void UIPopupAlert::SetButton(const std::string& noLabel, const std::string& yesLabel, bool yesAd) {
    noText->SetText(noLabel);
    yesText->SetText(yesLabel);
    yesPanel->SetActive(!yesAd);
    yesAdTicketPanel->SetActive(yesAd);
}

void UIPopupAlert::SetMessage(const std::string& message) {
    messageText->SetText(message);
}

// An answer without a callback is allowed and does nothing here.
void UIPopupAlert::ClickNo() {
    if (popupAlertSetting.noEvent) popupAlertSetting.noEvent();
}

void UIPopupAlert::ClickYes() {
    if (popupAlertSetting.yesEvent) popupAlertSetting.yesEvent();
}
