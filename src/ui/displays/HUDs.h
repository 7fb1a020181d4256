#pragma once

#include <vector>

#include "core/backkey/BackKeySystem.h"
#include "engine/scene/Component.h"

class AudioClip;
class CanvasGroup;
class Image;
class Sprite;
class Text;

// A heads-up layer of one scene. Show runs Init and then switches the object on; Hide switches it off.
class HUDBase : public Component {
public:
    static void Describe(Schema<HUDBase>& schema);

    void Show() {
        Init();
        Owner().SetActive(true);
    }
    void Hide() { Owner().SetActive(false); }

protected:
    virtual void Init() {}
};

// The town's display: its buttons and, with the navigation beside it, its counters. Each button that opens a popup
// names the popup's kind in the display's content.
class HUDWorld final : public HUDBase, public IBackKeyListener {
public:
    static void Describe(Schema<HUDWorld>& schema);

    // True fades it out, for a popup.
    void Fade(bool value);
    // Whether its buttons can be pressed; Init gives them back.
    void TakeInput(bool on);
    void OnBackKey() override;

    void ClickCapture() {}

    // Raised by Init, for what refreshes with the display (the quick level-up button).
    Event<> onInit;

private:
    void OnCreate() override;
    void Init() override;

    Handle<CanvasGroup> canvasGroup;
    bool takesInput = true;  // What a popup gives back when it closes.
};

// The buttons inside a room.
class HUDRoom final : public HUDBase, public IBackKeyListener {
public:
    static void Describe(Schema<HUDRoom>& schema);

    void Fade(bool value);
    // Sounds as the back button does, since the change of scene that follows is silent.
    void OnBackKey() override;

    void ClickBack();
    void ClickCapture() {}
    // The room's themes, characters and the shown theme's decorations.
    void ClickTheme();
    void ClickCharacter();
    void ClickDecoration();

private:
    void OnCreate() override;
    void Init() override;

    Handle<CanvasGroup> canvasGroup;
    AudioClip* backSound = nullptr;
};

// The intro's progress bar and loading message.
class HUDIntro final : public HUDBase {
public:
    static void Describe(Schema<HUDIntro>& schema);

    void Loading(float progress);
    void SetMessage(const std::string& message);

private:
    void Init() override;

    Handle<Image> progressImage;
    Handle<Text> messageText;
};

// The logo played once when the town is first entered.
class HUDLogo final : public HUDBase {
public:
    static void Describe(Schema<HUDLogo>& schema);

    void ShowLogo();

private:
    void Init() override;

    Handle<CanvasGroup> bgCanvasGroup;
    Handle<CanvasGroup> logoCanvasGroup;
    float logoTime = 0;
    float logoDelay = 0;
};

// Shows its pictures in turn, one every `delay` seconds.
class ImageChanger final : public Component {
public:
    static void Describe(Schema<ImageChanger>& schema);

private:
    void OnStart() override;
    void OnEnable() override;
    void ShowCurrent();
    Routine Cycle();

    Handle<Image> image;
    float delay = 1;
    std::vector<Sprite*> sps;
    bool started = false;
    int spIndex = 0;
};
