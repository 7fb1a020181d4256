/*
 * Runs the life of one popup frame: OnCreate builds the backdrop, the tap catcher and the back key
 * listener around the content, then Show and Hide switch the panel on and off. The inPool flag
 * marks a frame as idle, and PopupManager reads it both to reuse frames and to count open ones.
 * For that reason Show and Hide change the flag before they raise any event.
 */
#include "ui/popup/UIPopupBehaviour.h"

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "ui/UISound.h"
#include "ui/popup/PopupEvents.h"

void UIPopupBehaviour::Describe(Schema<UIPopupBehaviour>& schema) {
    schema.Extends<UIArchitecture>();
    schema.Required("root", &UIPopupBehaviour::root);
    schema.Field("useNavigation", &UIPopupBehaviour::useNavigation);
    schema.Field("useBackgroundClickHide", &UIPopupBehaviour::useBackgroundClickHide);
    schema.Field("rootBackgroundColor", &UIPopupBehaviour::rootBackgroundColor);
    schema.Field("useAlwaysInit", &UIPopupBehaviour::useAlwaysInit);
    schema.Field("initEvent", &UIPopupBehaviour::initEvent);
    schema.Field("hideEvent", &UIPopupBehaviour::hideEvent);
    schema.Field("closeSound", &UIPopupBehaviour::closeSound);
    schema.Method("Show", &UIPopupBehaviour::Show);
    schema.Method("Hide", &UIPopupBehaviour::Hide);
    schema.Method("Close", &UIPopupBehaviour::Close);
}

void UIPopupBehaviour::Check(ContentCheck& check) const {
    // The set-up gives the root the backdrop's colour, so it must draw nothing of its own.
    if (root) check.Require(!root->Get<Graphic>(), "root", "the root draws something of its own");
}

void UIPopupBehaviour::OnCreate() {
    Object& panel = *root;
    panel.Add<Image>().color = rootBackgroundColor;

    // Beneath everything the popup shows, so that a tap beside the content never reaches what lies behind.
    Object& catcher = Object::Create("Button_Background", &panel);
    catcher.SetLayer(panel.GetLayer());
    catcher.SetAsFirstSibling();
    catcher.SetAnchoring(Anchoring::Fill());
    // Fully transparent, since the panel's own Image already draws the backdrop's colour.
    catcher.Add<Image>().color = Color::Clear();
    Button& button = catcher.Add<Button>();
    button.motion = 0;
    // Closing makes the sound, so the tap itself makes none.
    button.silent = true;
    // Without this setting the catcher is still there and still takes the tap, but the popup stays
    // open.
    if (useBackgroundClickHide) button.onClick.Subscribe(this, &UIPopupBehaviour::Close);

    panel.Add<BackKeySystem>().SetListener(this);
}

void UIPopupBehaviour::Show() {
    inPool = false;
    root->SetActive(true);
    // Without useAlwaysInit the content is set up on the first Show alone: opening, hiding and
    // opening again raises initEvent once, and with the setting twice. Content that is handed new
    // data before each Show needs the setting.
    if (useAlwaysInit || !isInit) {
        isInit = true;
        initEvent.Raise();
    }
    PopupEvents::PopupShow(useNavigation);
}

void UIPopupBehaviour::Close() {
    // An idle frame makes no sound. Hide itself is silent, so PopupManager::AllClose can close
    // many popups without a burst of sounds.
    if (!inPool) PlayUISound(closeSound);
    Hide();
}

void UIPopupBehaviour::Hide() {
    // The flag is set before the event, so a handler that calls Hide again does not raise
    // hideEvent a second time.
    if (!inPool) {
        inPool = true;
        hideEvent.Raise();
    }
    root->SetActive(false);
    // Raised even if the frame was idle already. The manager counts afresh on each call, so a
    // repeat cannot push its count below zero.
    PopupEvents::PopupHide();
}
