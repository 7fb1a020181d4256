#pragma once

#include "engine/scene/Component.h"
#include "ui/alerts/PopupAlertSetting.h"

class Text;

// The game's one confirmation: a message, a no and a yes, each doing what the caller gave. The template closes the
// popup after either answer and runs Init on every showing.
class UIPopupAlert final : public Component {
public:
    static void Describe(Schema<UIPopupAlert>& schema);

    void PopupAlertSetting(const ::PopupAlertSetting& setting) { popupAlertSetting = setting; }
    void Init() { SetUI(); }
    void ClickNo();
    void ClickYes();

private:
    void SetUI();
    void SetButton(const std::string& noLabel, const std::string& yesLabel, bool yesAd);
    void SetMessage(const std::string& message);

    Handle<Text> messageText;
    Handle<Object> noPanel;
    Handle<Text> noText;
    Handle<Object> yesPanel;
    Handle<Text> yesText;
    Handle<Object> yesAdTicketPanel;
    ::PopupAlertSetting popupAlertSetting;
};
