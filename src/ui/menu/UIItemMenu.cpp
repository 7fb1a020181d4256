/*
 * Runs the side menu's buttons in layers: the base holds the lock and takes the press, the
 * requirement layer sets the lock from a block, and the last layer says what a press does.
 * Enabling a button runs Init and disabling it runs Clear, so the block is followed just while the
 * button is enabled. A press passes through Clicked, which tests the lock and closes the popups
 * before it calls the virtual Click.
 */
#include "ui/menu/UIItemMenu.h"

#include "GameBuilder/blocks/GameBlock.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "ui/alerts/PopupAlertSetting.h"
#include "ui/bless/BlessOffer.h"
#include "ui/cloud/UIPopupCloud.h"
#include "ui/popup/PopupManager.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"
#include "world/visitors/GameBuilderIdolYarrelSettings.h"

void UIItemMenu::Describe(Schema<UIItemMenu>& schema) {
    schema.Required("lockPanel", &UIItemMenu::lockPanel);
    schema.Required("unlockPanel", &UIItemMenu::unlockPanel);
    schema.Method("Clicked", &UIItemMenu::Clicked);
}

void UIItemMenu::OnCreate() {
    button = Owner().Get<Button>();
    if (button) button->onClick.Subscribe(this, &UIItemMenu::Clicked);
}

// A locked button refuses a press, with a shake and the "no", rather than sounding as if it opened something; what it
// needs is written on it, and its own look shows it locked, so it is not greyed as a whole.
void UIItemMenu::SetUnlock(bool on) {
    // Clicked tests this flag and not the Button, so the lock also holds for a call that does not
    // come through the Button, and on an object that has none.
    isUnlock = on;
    if (button) button->SetInteractable(on);
    lockPanel->SetActive(!on);
    unlockPanel->SetActive(on);
}

// The menu goes first, so that the back key from the feature's popup returns to the town.
void UIItemMenu::Clicked() {
    if (!isUnlock) return;
    if (PopupManager::Instance) PopupManager::Instance->AllClose();
    // Has to stay after AllClose, which would otherwise shut the popup that Click has just opened.
    Click();
}

void UIItemMenuRequirement::Describe(Schema<UIItemMenuRequirement>& schema) {
    schema.Extends<UIItemMenu>();
    schema.Field("requirementBlock", &UIItemMenuRequirement::requirementBlock);
    schema.Field("needText", &UIItemMenuRequirement::needText);
}

// Runs at each enabling and asks HasEntry afresh, so a block gained while the button was disabled,
// when BlockAdded could not be heard, is still noticed here.
void UIItemMenuRequirement::Init() {
    if (!requirementBlock) {
        Unlock();
        return;
    }
    requirementBlock->OnBlockAdded.Subscribe(this, &UIItemMenuRequirement::BlockAdded);
    if (needText) {
        // The block's name is translated first and then set into the translated sentence as its
        // TARGET.
        needText->SetTerm("F_Need", {{"TARGET", Localization::Translate(requirementBlock->entryDisplayName)}});
    }
    if (requirementBlock->HasEntry()) {
        Unlock();
    } else {
        Lock();
    }
}

void UIItemMenuRequirement::Clear() {
    // Tests the same pointer as Init, which subscribes to nothing when there is no block.
    if (requirementBlock) requirementBlock->OnBlockAdded.Unsubscribe(this, &UIItemMenuRequirement::BlockAdded);
}

void UIItemMenuRequirement::BlockAdded(GameBlock&) {
    // The event is requirementBlock's own, so the block it passes needs no comparing.
    Unlock();
}

void UIItemMenuShowPopup::Describe(Schema<UIItemMenuShowPopup>& schema) {
    schema.Extends<UIItemMenuRequirement>();
    schema.Required("popupType", &UIItemMenuShowPopup::popupType);
}

void UIItemMenuShowPopup::Click() {
    if (PopupManager::Instance) PopupManager::Instance->Show(popupType);
}

void UIItemMenuIdolYarrel::Describe(Schema<UIItemMenuIdolYarrel>& schema) {
    schema.Extends<UIItemMenuRequirement>();
    schema.Required("idolYarrelSettings", &UIItemMenuIdolYarrel::idolYarrelSettings);
    schema.Required("tvHouseSettings", &UIItemMenuIdolYarrel::tvHouseSettings);
}

// Unlocked by another block than the blessing's own, or by none, the button would offer a blessing that cannot start.
void UIItemMenuIdolYarrel::Check(ContentCheck& check) const {
    // A missing idolYarrelSettings is passed over here, as Describe already marks it as required.
    if (idolYarrelSettings && requirementBlock != idolYarrelSettings->RequirementBlock)
        check.Error("requirementBlock", "is not the blessing's own RequirementBlock");
}

void UIItemMenuIdolYarrel::Click() {
    // The answer comes after this call has returned, and the button may be gone by then. The
    // handle turns such a late answer into nothing, where a captured this would dangle.
    const Handle<UIItemMenuIdolYarrel> self(this);
    BlessOffer::Show(
        *idolYarrelSettings, *tvHouseSettings,
        [self] {
            if (self) self->ClickYes();
        },
        [self] {
            if (self) self->ClickNo();
        });
}

void UIItemMenuIdolYarrel::ClickYes() {
    BlessOffer::Accept(*idolYarrelSettings, *tvHouseSettings);
}

void UIItemMenuCloud::Describe(Schema<UIItemMenuCloud>& schema) {
    schema.Extends<UIItemMenuShowPopup>();
    schema.Method("ShowSaveAlert", &UIItemMenuCloud::ShowSaveAlert);
}

// Stands apart from Click: it does not call AllClose and does not use popupType. Both answers hold
// a handle for the same reason as the blessing's offer, and ClickNo is empty, so "no" saves
// nothing.
void UIItemMenuCloud::ShowSaveAlert() {
    if (!PopupManager::Instance) return;
    PopupManager::Instance->ShowAlert({.message = Localization::Translate("SaveCloudMsg"),
                                       .no = Localization::Translate("No"),
                                       .noEvent =
                                           [self = Handle<UIItemMenuCloud>(this)] {
                                               if (self) self->ClickNo();
                                           },
                                       .yes = Localization::Translate("Yes"),
                                       .yesEvent =
                                           [self = Handle<UIItemMenuCloud>(this)] {
                                               if (self) self->ClickSaveYes();
                                           }});
}

void UIItemMenuCloud::ClickSaveYes() {
    UIPopupCloud::SaveProgress();
}
