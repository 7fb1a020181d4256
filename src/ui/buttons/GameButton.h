#pragma once

#include "engine/canvas/Button.h"
#include "ui/popup/PopupType.h"

class AudioClip;
class AudioSource;
class Image;
class Sprite;
class Text;

// Base of a button whose click runs its Click: put it beside the Button.
class GameButton : public Component {
public:
    static void Describe(Schema<GameButton>& schema);

    virtual void Click() = 0;

protected:
    void OnStart() override;

    Handle<Button> button;
};

// Opens a popup of a set type.
class ShowPopupButton final : public GameButton {
public:
    static void Describe(Schema<ShowPopupButton>& schema);

    void Click() override;

private:
    PopupType popupType = PopupType::Alert;
};

// The press sound of a UIButton, at the player's effects volume.
class ButtonSounds final : public Component {
public:
    static void Describe(Schema<ButtonSounds>& schema);

    void PlayPressedSound() const;
    // Nothing: a pointer passing over makes no sound.
    void PlayRolloverSound() const {}

private:
    void OnCreate() override;

    AudioClip* pressedSound = nullptr;
    AudioClip* rolloverSound = nullptr;
    Handle<AudioSource> audioSource;
};

// A button that plays its ButtonSounds, when it has one, in place of the usual click.
class UIButton : public Button {
public:
    static void Describe(Schema<UIButton>& schema);

    void SetImageEnabled(bool on);

protected:
    void OnCreate() override;
    void PlaySound() override;

    Handle<Image> buttonImage;
    Handle<ButtonSounds> buttonSounds;
    bool pointerWasUp = false;
};

// Shows one sprite while its button can be pressed and another while it cannot.
class SpriteSwapper final : public Component {
public:
    static void Describe(Schema<SpriteSwapper>& schema);

    void SetEnabled(bool enabled);

private:
    void OnCreate() override;

    Sprite* normalSprite = nullptr;
    Sprite* disabledSprite = nullptr;
    Handle<Image> image;
};

// A UIButton that swaps its picture with its interactable state: mint when it can be paid, grey when it cannot.
class SpriteSwapButton : public UIButton {
public:
    static void Describe(Schema<SpriteSwapButton>& schema);

protected:
    void OnCreate() override;
    void OnStateChanged(ControlState state) override;

private:
    Handle<SpriteSwapper> spriteSwapper;
    int prevState = -1;
};

// What a state button shows.
class IBaseState {
public:
    enum class State { Enable, Disable, Check };

    virtual void SetState(State state) = 0;

protected:
    ~IBaseState() = default;
};

// Drives a SpriteSwapButton by state: it can be pressed only when enabled.
class UIBaseButton : public Component, public IBaseState {
public:
    static void Describe(Schema<UIBaseButton>& schema);

    void SetState(State state) override;

protected:
    Handle<SpriteSwapButton> spriteSwapButton;
};

// The same with a label, which a check mark replaces in the Check state.
class UITextButton final : public UIBaseButton {
public:
    static void Describe(Schema<UITextButton>& schema);

    void SetState(State state) override;
    virtual void SetText(const std::string& text);

private:
    Handle<Text> buttonText;
    Handle<Image> checkImage;
};

constexpr std::string_view EnumNames(IBaseState::State) {
    return "Enable Disable Check";
}

// Plays the sounds that controls ask for (engine Control::OnSound) at the player's effects volume: a control's own
// clip, or `defaultSound` for one that has none; and `refusalSound` for every refused press (engine Refusal), of a
// control or of something in the world. One per scene, in the interface.
class UIControlSounds final : public Component {
public:
    static void Describe(Schema<UIControlSounds>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Play(AudioClip* clip) const;
    void Refused() const;

    AudioClip* defaultSound = nullptr;
    AudioClip* refusalSound = nullptr;
};
