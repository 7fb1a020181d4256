/*
 * Shows toasts by replaying one short tween on a panel. While enabled, the view hears both events
 * of TextAlertEvents; both handlers end in Present, and only TextAlertShow adds the sound. Two
 * positions are in play: the owner's height depends on open popups, while the panel inside it
 * makes the same slide each time.
 */
#include "ui/alerts/UITextAlert.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Random.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "ui/UISound.h"
#include "ui/alerts/TextAlertEvents.h"
#include "ui/popup/PopupManager.h"

namespace {

// Heights of the panel within its parent; the slide covers 165 units each way.
constexpr float hiddenY = -100;
constexpr float shownY = 65;

}  // namespace

void UITextAlert::Describe(Schema<UITextAlert>& schema) {
    schema.Required("canvasGroup", &UITextAlert::canvasGroup);
    schema.Required("messageText", &UITextAlert::messageText);
    schema.Required("decoImage", &UITextAlert::decoImage);
    schema.Required("decoSprites", &UITextAlert::decoSprites);
    schema.Field("audioClip", &UITextAlert::audioClip);
    schema.Field("overPopupsY", &UITextAlert::overPopupsY);
}

// The laid-out height has to be read here, before the first Present moves the owner.
void UITextAlert::OnCreate() {
    rectTransform = &canvasGroup->Owner();
    ownY = Owner().LocalPosition().y;
    canvasGroup->alpha = 0;
}

void UITextAlert::OnEnable() {
    TextAlertEvents::OnTextAlertShow.Subscribe(this, &UITextAlert::TextAlertShow);
    TextAlertEvents::OnReasonShow.Subscribe(this, &UITextAlert::ReasonShow);
}

void UITextAlert::OnDisable() {
    TextAlertEvents::OnTextAlertShow.Unsubscribe(this, &UITextAlert::TextAlertShow);
    TextAlertEvents::OnReasonShow.Unsubscribe(this, &UITextAlert::ReasonShow);
}

void UITextAlert::TextAlertShow(const std::string& text) {
    PlayUISound(audioClip);
    Present(text);
}

void UITextAlert::ReasonShow(const std::string& text) {
    Present(text);
}

void UITextAlert::Present(const std::string& text) {
    // With overPopupsY unset this is false, so the dereference below is reached only when there is
    // a value.
    const bool overPopup = overPopupsY && PopupManager::Instance && PopupManager::Instance->PopupCount() > 0;
    const Vec3 area = Owner().LocalPosition();
    Owner().SetLocalPosition(Vec3(area.x, overPopup ? *overPopupsY : ownY, area.z));
    rectTransform->SetLocalPosition(Vec2(0, hiddenY));
    messageText->SetText("<color=#5a3232>" + text + "</color>");
    // Without sprites the picture keeps what it had.
    if (!decoSprites.empty()) decoImage->SetSprite(Random::Pick(decoSprites));

    // The old sequence must go first, or it would keep moving the same panel. The new one takes
    // 0.2 + 2 + 0.2 = 2.4 s.
    Tweens::Kill(&Owner());
    Tweens::Sequence(&Owner())
        .Append(Tweens::Fade(canvasGroup, 1, 0.2f).From(0))
        .Join(Tweens::LocalMoveY(rectTransform, shownY, 0.2f))
        .Wait(2)
        .Append(Tweens::Fade(canvasGroup, 0, 0.2f))
        .Join(Tweens::LocalMoveY(rectTransform, hiddenY, 0.2f));
}
