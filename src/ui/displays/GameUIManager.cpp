/*
 * Switches the scene between its intro, logo, town and room displays, and dims or restores them
 * around popups, tutorials and cinematics. Each Setting method puts the whole scene into one
 * state, while the Show and Hide pairs change it for a time. Two flags carry what has to survive
 * such a pair: cameraWorldActive for popups and tutorialHidesUI for cinematics. The main interface
 * is reached through an event of the settings, not directly.
 */
#include "ui/displays/GameUIManager.h"

#include "engine/assets/Schema.h"
#include "ui/displays/GameBuilderUISettings.h"
#include "ui/displays/HUDs.h"
#include "ui/popup/PopupManager.h"

void GameUIManager::Describe(Schema<GameUIManager>& schema) {
    schema.Required("navigation", &GameUIManager::navigation);
    schema.Required("hudIntro", &GameUIManager::hudIntro);
    schema.Required("hudLogo", &GameUIManager::hudLogo);
    schema.Required("hudWorld", &GameUIManager::hudWorld);
    schema.Field("cameraWorld", &GameUIManager::cameraWorld);
    schema.Required("hudRoom", &GameUIManager::hudRoom);
    schema.Field("tutorial", &GameUIManager::tutorial);
    schema.Field("cameraWorldActive", &GameUIManager::cameraWorldActive);
    schema.Required("uiSettings", &GameUIManager::uiSettings);
}

void GameUIManager::SettingIntro() {
    cameraWorldActive = false;
    hudIntro->Show();
    hudLogo->Hide();
    hudRoom->Hide();
    // Show runs the display's Init, which turns its input on, so input can be taken away only
    // after this call.
    hudWorld->Show();
    // Seen but not pressed: nothing the display opens may read the progress before the boot is done.
    hudWorld->TakeInput(false);
    SetCameraWorld(cameraWorldActive);
    SetTutorial(false);
}

void GameUIManager::IntroLoading(float progress) {
    hudIntro->Loading(progress);
}

void GameUIManager::IntroMessage(const std::string& message) {
    hudIntro->SetMessage(message);
}

void GameUIManager::ShowLogo() {
    ActiveUI(false);
    hudIntro->Hide();
    hudRoom->Hide();
    hudWorld->Hide();
    SetCameraWorld(false);
    SetTutorial(false);
    hudLogo->Show();
    hudLogo->ShowLogo();
}

void GameUIManager::HideLogo() {
    hudLogo->Hide();
}

void GameUIManager::SettingWorld() {
    // Set before the popups close, since HidePopup restores the camera input from this flag and
    // has to find the town's value.
    cameraWorldActive = true;
    ActiveUI(true);
    if (PopupManager::Instance) PopupManager::Instance->AllClose();
    hudIntro->Hide();
    hudLogo->Hide();
    hudRoom->Hide();
    hudWorld->Show();
    SetCameraWorld(cameraWorldActive);
    SetTutorial(true);
}

void GameUIManager::SettingRoom() {
    cameraWorldActive = false;
    ActiveUI(true);
    if (PopupManager::Instance) PopupManager::Instance->AllClose();
    hudIntro->Hide();
    hudLogo->Hide();
    hudWorld->Hide();
    SetCameraWorld(cameraWorldActive);
    hudRoom->Show();
    SetTutorial(true);
}

void GameUIManager::ShowPopup(bool useNavigation) {
    navigation->SetActive(useNavigation);
    FadeDisplays(true);
    // Goes off without touching cameraWorldActive, so HidePopup can put it back: on again in the
    // town, still off in a room.
    SetCameraWorld(false);
    SetTutorial(false);
}

void GameUIManager::HidePopup() {
    navigation->SetActive(true);
    FadeDisplays(false);
    SetCameraWorld(cameraWorldActive);
    SetTutorial(true);
}

void GameUIManager::ShowTutorial() {
    tutorialHidesUI = true;
    ActiveUI(false);
}

void GameUIManager::HideTutorial() {
    tutorialHidesUI = false;
    ActiveUI(true);
}

void GameUIManager::AllHide() {
    ActiveUI(false);
    SetTutorial(false);
}

void GameUIManager::AllShow() {
    // If a tutorial step hid the interface before the cinematic, it stays hidden here and
    // HideTutorial brings it back later.
    if (!tutorialHidesUI) ActiveUI(true);
    SetTutorial(true);
}

void GameUIManager::ActiveUI(bool enable) const {
    uiSettings->ActiveUI(enable);
}

void GameUIManager::SetCameraWorld(bool on) const {
    if (cameraWorld) cameraWorld->SetActive(on);
}

void GameUIManager::SetTutorial(bool on) const {
    if (tutorial) tutorial->SetActive(on);
}

void GameUIManager::FadeDisplays(bool value) const {
    // Both, even when one of them is hidden.
    hudWorld->Fade(value);
    hudRoom->Fade(value);
}
