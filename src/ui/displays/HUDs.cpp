/*
 * Runs the displays of the town, the room, the intro and the logo, and a component that cycles
 * pictures. Showing a display runs its Init while the object may still be off, so each one resets
 * its look before it is seen. The town and the room also listen for the back key and fade out and
 * in when asked.
 */
#include "ui/displays/HUDs.h"

#include "core/faders/LoadingScreenManager.h"
#include "core/scenes/Statics.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "ui/UISound.h"
#include "ui/popup/PopupManager.h"
#include "world/rooms/RoomManager.h"

namespace {

// Input goes at once; the alpha follows.
void FadeDisplay(CanvasGroup& group, bool value) {
    // True means fade out: input stops now and the alpha reaches 0 in 0.2 seconds. False gives
    // input back now and the alpha returns to 1.
    group.takesInput = !value;
    Tweens::Fade(&group, value ? 0 : 1, 0.2f);
}

}  // namespace

void HUDBase::Describe(Schema<HUDBase>& schema) {
    schema.Method("Show", &HUDBase::Show);
    schema.Method("Hide", &HUDBase::Hide);
}

void HUDWorld::Describe(Schema<HUDWorld>& schema) {
    schema.Extends<HUDBase>();
    schema.Required("canvasGroup", &HUDWorld::canvasGroup);
    schema.Field("onInit", &HUDWorld::onInit);
    schema.Method("ClickCapture", &HUDWorld::ClickCapture);
}

void HUDWorld::OnCreate() {
    Owner().Add<BackKeySystem>().SetListener(this);
}

void HUDWorld::Init() {
    // An earlier Fade may have left the alpha at 0.
    canvasGroup->alpha = 1;
    TakeInput(true);
    // Raised before Show switches the object on, so what follows it can't count on the display
    // being active yet.
    onInit.Raise();
}

// A popup closed over the intro leaves the town's buttons as unpressable as they were.
void HUDWorld::Fade(bool value) {
    FadeDisplay(*canvasGroup, value);
    // FadeDisplay has just turned input on, so the stored choice must be written after it. With
    // TakeInput(false) from the intro, closing a popup ends with input off.
    if (!value) canvasGroup->takesInput = takesInput;
}

void HUDWorld::TakeInput(bool on) {
    takesInput = on;
    canvasGroup->takesInput = on;
}

void HUDWorld::OnBackKey() {
    if (PopupManager::Instance) PopupManager::Instance->Show(PopupType::Exit);
}

void HUDRoom::Describe(Schema<HUDRoom>& schema) {
    schema.Extends<HUDBase>();
    schema.Required("canvasGroup", &HUDRoom::canvasGroup);
    schema.Field("backSound", &HUDRoom::backSound);
    schema.Method("ClickBack", &HUDRoom::ClickBack);
    schema.Method("ClickCapture", &HUDRoom::ClickCapture);
    schema.Method("ClickTheme", &HUDRoom::ClickTheme);
    schema.Method("ClickCharacter", &HUDRoom::ClickCharacter);
    schema.Method("ClickDecoration", &HUDRoom::ClickDecoration);
}

void HUDRoom::OnCreate() {
    Owner().Add<BackKeySystem>().SetListener(this);
}

void HUDRoom::Init() {
    canvasGroup->alpha = 1;
}

void HUDRoom::Fade(bool value) {
    FadeDisplay(*canvasGroup, value);
}

void HUDRoom::OnBackKey() {
    PlayUISound(backSound);
    ClickBack();
}

void HUDRoom::ClickBack() {
    // Without a loading screen manager the click does nothing; the room buttons below treat a
    // missing room manager the same way.
    if (LoadingScreenManager::Instance) LoadingScreenManager::Instance->LoadGameScene(SceneNames::town);
}

void HUDRoom::ClickTheme() {
    if (RoomManager::Instance) RoomManager::Instance->ShowPopupRoomTheme();
}

void HUDRoom::ClickCharacter() {
    if (RoomManager::Instance) RoomManager::Instance->ShowPopupRoomCharacter();
}

void HUDRoom::ClickDecoration() {
    if (RoomManager::Instance) RoomManager::Instance->ShowPopupRoomDecoration();
}

void HUDIntro::Describe(Schema<HUDIntro>& schema) {
    schema.Extends<HUDBase>();
    schema.Required("progressImage", &HUDIntro::progressImage);
    schema.Required("messageText", &HUDIntro::messageText);
}

void HUDIntro::Init() {
    progressImage->fillAmount = 0;
    messageText->SetText("");
}

void HUDIntro::Loading(float progress) {
    // The progress is used as the fill unchanged, with no clamping here.
    progressImage->fillAmount = progress;
}

void HUDIntro::SetMessage(const std::string& message) {
    messageText->SetText(message);
}

void HUDLogo::Describe(Schema<HUDLogo>& schema) {
    schema.Extends<HUDBase>();
    schema.Required("bgCanvasGroup", &HUDLogo::bgCanvasGroup);
    schema.Required("logoCanvasGroup", &HUDLogo::logoCanvasGroup);
    schema.Field("logoTime", &HUDLogo::logoTime);
    schema.Field("logoDelay", &HUDLogo::logoDelay);
}

void HUDLogo::Init() {
    // The starting point for ShowLogo: a covering background and an unseen logo. Show therefore
    // has to come before ShowLogo.
    bgCanvasGroup->alpha = 1;
    logoCanvasGroup->alpha = 0;
}

void HUDLogo::ShowLogo() {
    // The background clears over 2 seconds while the logo plays its own sequence. That one lasts
    // twice logoTime plus logoDelay: with 1 and 3 it takes 5 seconds. The display is not hidden at
    // the end; HideLogo of the UI manager does that.
    Tweens::Fade(bgCanvasGroup, 0, 2).Ease(Ease::Linear);
    Tweens::Sequence(logoCanvasGroup)
        .Append(Tweens::Fade(logoCanvasGroup, 1, logoTime).From(0).Ease(Ease::Linear))
        .Wait(logoDelay)
        .Append(Tweens::Fade(logoCanvasGroup, 0, logoTime).Ease(Ease::Linear));
}

void ImageChanger::Describe(Schema<ImageChanger>& schema) {
    schema.Required("image", &ImageChanger::image);
    schema.Field("delay", &ImageChanger::delay);
    schema.Field("sps", &ImageChanger::sps);
}

void ImageChanger::OnStart() {
    ShowCurrent();
    Run(Cycle());
    started = true;
}

void ImageChanger::OnEnable() {
    // An enable before OnStart starts nothing, so the first cycle isn't run twice. Later enables
    // start a new cycle from the picture last reached.
    if (started) Run(Cycle());
}

void ImageChanger::ShowCurrent() {
    if (sps.empty()) return;
    image->SetSprite(sps[static_cast<std::size_t>(spIndex)]);
    image->SetNativeSize();
}

Routine ImageChanger::Cycle() {
    // An empty list ends the routine at once, which also keeps the remainder below from dividing
    // by zero.
    while (!sps.empty()) {
        // The wait comes first because the current picture is already on show.
        co_await Seconds(delay);
        // Wraps to the first picture: with three, the index goes 0, 1, 2, 0.
        spIndex = (spIndex + 1) % static_cast<int>(sps.size());
        ShowCurrent();
    }
}
