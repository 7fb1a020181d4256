/*
 * Wires interface buttons to their clicks, sounds and pictures. Components find their neighbours
 * on the same object in OnCreate or OnStart and test those handles before use, while components
 * declared Required are used without a test. A state set on UIBaseButton ends in SetInteractable,
 * and SpriteSwapButton picks its sprite when the control reports a change of state. Sounds reach
 * PlayUISound either through ButtonSounds or through the static events that UIControlSounds
 * listens to.
 */
#include "ui/buttons/GameButton.h"

#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/input/Refusal.h"
#include "engine/render/Sprite.h"
#include "ui/UISound.h"
#include "ui/popup/PopupManager.h"

void GameButton::Describe(Schema<GameButton>& schema) {
    schema.Method("Click", &GameButton::Click);
}

void GameButton::OnStart() {
    button = Owner().Get<Button>();
    // Click is virtual, so this one subscription reaches the subclass's override. A subclass that
    // replaces OnStart must still call this one, or its click is never bound.
    if (button) button->onClick.Subscribe(this, &GameButton::Click);
}

void ShowPopupButton::Describe(Schema<ShowPopupButton>& schema) {
    schema.Extends<GameButton>();
    schema.Required("popupType", &ShowPopupButton::popupType);
}

void ShowPopupButton::Click() {
    if (PopupManager::Instance) PopupManager::Instance->Show(popupType);
}

void ButtonSounds::Describe(Schema<ButtonSounds>& schema) {
    schema.Field("pressedSound", &ButtonSounds::pressedSound);
    schema.Field("rolloverSound", &ButtonSounds::rolloverSound);
}

void ButtonSounds::OnCreate() {
    audioSource = Owner().Get<AudioSource>();
}

void ButtonSounds::PlayPressedSound() const {
    PlayUISound(pressedSound);
}

void UIButton::Describe(Schema<UIButton>& schema) {
    schema.Extends<Button>();
}

void UIButton::OnCreate() {
    Button::OnCreate();
    buttonImage = Owner().Get<Image>();
    buttonSounds = Owner().Get<ButtonSounds>();
}

void UIButton::PlaySound() {
    if (buttonSounds) {
        buttonSounds->PlayPressedSound();
    } else {
        Button::PlaySound();
    }
}

void UIButton::SetImageEnabled(bool on) {
    if (buttonImage) buttonImage->SetEnabled(on);
}

void SpriteSwapper::Describe(Schema<SpriteSwapper>& schema) {
    schema.Required("normalSprite", &SpriteSwapper::normalSprite);
    schema.Required("disabledSprite", &SpriteSwapper::disabledSprite);
}

void SpriteSwapper::OnCreate() {
    image = Owner().Get<Image>();
    // Starts from the normal sprite, so the picture is defined before a button reports its state.
    SetEnabled(true);
}

void SpriteSwapper::SetEnabled(bool enabled) {
    if (image) image->SetSprite(enabled ? normalSprite : disabledSprite);
}

void SpriteSwapButton::Describe(Schema<SpriteSwapButton>& schema) {
    schema.Extends<UIButton>();
}

void SpriteSwapButton::OnCreate() {
    UIButton::OnCreate();
    spriteSwapper = Owner().Get<SpriteSwapper>();
}

void SpriteSwapButton::OnStateChanged(ControlState state) {
    UIButton::OnStateChanged(state);
    // prevState starts at -1: a first state of value 0 passes and is stored as 0, and a second
    // report of 0 leaves the sprite alone. The sprite follows IsInteractable rather than the
    // state's value, so two different states that are both interactable show the same picture.
    if (spriteSwapper && static_cast<int>(state) != prevState) {
        spriteSwapper->SetEnabled(IsInteractable());
        prevState = static_cast<int>(state);
    }
}

void UIBaseButton::Describe(Schema<UIBaseButton>& schema) {
    schema.Required("spriteSwapButton", &UIBaseButton::spriteSwapButton);
}

void UIBaseButton::SetState(State state) {
    // Disable and Check both leave the button uninteractable; UITextButton adds the difference
    // between them.
    spriteSwapButton->SetInteractable(state == State::Enable);
}

void UITextButton::Describe(Schema<UITextButton>& schema) {
    schema.Extends<UIBaseButton>();
    schema.Required("buttonText", &UITextButton::buttonText);
    schema.Required("checkImage", &UITextButton::checkImage);
}

void UITextButton::SetState(State state) {
    UIBaseButton::SetState(state);
    buttonText->Owner().SetActive(state != State::Check);
    checkImage->Owner().SetActive(state == State::Check);
}

void UITextButton::SetText(const std::string& text) {
    buttonText->SetText(text);
}

void UIControlSounds::Describe(Schema<UIControlSounds>& schema) {
    schema.Required("defaultSound", &UIControlSounds::defaultSound);
    schema.Field("refusalSound", &UIControlSounds::refusalSound);
}

void UIControlSounds::OnEnable() {
    // Both events are static and outlive this component, so each subscription here needs its match
    // in OnDisable.
    Control::OnSound.Subscribe(this, &UIControlSounds::Play);
    Refusal::OnRefused.Subscribe(this, &UIControlSounds::Refused);
}

void UIControlSounds::OnDisable() {
    Control::OnSound.Unsubscribe(this, &UIControlSounds::Play);
    Refusal::OnRefused.Unsubscribe(this, &UIControlSounds::Refused);
}

void UIControlSounds::Refused() const {
    PlayUISound(refusalSound);
}

void UIControlSounds::Play(AudioClip* clip) const {
    PlayUISound(clip ? clip : defaultSound);
}
