#pragma once

#include <string>

#include "core/singleton/Singleton.h"

class GameBuilderUISettings;
class HUDIntro;
class HUDLogo;
class HUDRoom;
class HUDWorld;

// Which display of the scene is shown, and the fading of the displays while any popup is open. One per scene.
class GameUIManager final : public Singleton<GameUIManager> {
public:
    static void Describe(Schema<GameUIManager>& schema);

    void SettingIntro();
    void IntroLoading(float progress);
    void IntroMessage(const std::string& message);
    void ShowLogo();
    void HideLogo();
    void SettingWorld();
    void SettingRoom();

    // The popup manager's, for the first popup to open and the last to close.
    void ShowPopup(bool useNavigation);
    void HidePopup();

    // The main interface steps aside for a tutorial step, and stays aside until that step gives it back, even if a
    // cinematic ends meanwhile.
    void ShowTutorial();
    void HideTutorial();
    // Around a cinematic: the main interface and the tutorial's layer.
    void AllHide();
    void AllShow();

private:
    void ActiveUI(bool enable) const;
    void SetCameraWorld(bool on) const;
    void SetTutorial(bool on) const;
    void FadeDisplays(bool value) const;

    Handle<Object> navigation;
    Handle<HUDIntro> hudIntro;
    Handle<HUDLogo> hudLogo;
    Handle<HUDWorld> hudWorld;
    Handle<Object> cameraWorld;  // The camera's input object; a scene without a town has none.
    Handle<HUDRoom> hudRoom;
    Handle<Object> tutorial;
    bool cameraWorldActive = false;
    bool tutorialHidesUI = false;
    GameBuilderUISettings* uiSettings = nullptr;
};
