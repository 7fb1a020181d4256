/*
 * Runs the cloud popup: sign-in, loading and saving, each started by a button and finished in a
 * callback from SocialManager. Loading and saving first ask through an alert, and the work starts
 * only from its yes event. The busy flag is shared by all three, is set just before a call starts
 * and keeps a second one from starting. Each call fades the screen out first, and its callback
 * either fades it in again or, after a successful load, changes the scene.
 */
#include "ui/cloud/UIPopupCloud.h"

#include "GameBuilder/user/UserManager.h"
#include "core/faders/ScreenFaderManager.h"
#include "core/scenes/Statics.h"
#include "engine/assets/Data.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localization.h"
#include "services/social/SocialManager.h"
#include "ui/alerts/PopupAlertSetting.h"
#include "ui/alerts/TextAlertEvents.h"
#include "ui/popup/PopupManager.h"

namespace {

// Accepts an empty handle, since the Game Center buttons are optional fields. Hiding also makes
// the button uninteractable.
void Show(const Handle<Button>& button, bool on) {
    if (!button) return;
    button->Owner().SetActive(on);
    button->SetInteractable(on);
}

// The cloud form of a saved game holds both documents; a file with only one of them is somebody else's.
bool IsCloudCopy(const std::string& text) {
    std::string error;
    // Parse yields no value for text that is not valid data, so the test below must check that
    // before it asks for the kind.
    const std::optional<Data> data = Data::Parse(text, error);
    if (!data || !data->Is(Data::Kind::Record)) return false;
    const Data* single = data->Find("s");
    const Data* lists = data->Find("sl");
    return single && single->Is(Data::Kind::Record) && lists && lists->Is(Data::Kind::Record);
}

// Without a PopupManager nothing is asked and `yes` never runs, so a caller must not set busy
// before the answer comes.
void AskThen(const char* message, std::function<void()> yes) {
    if (!PopupManager::Instance) return;
    PopupManager::Instance->ShowAlert({.message = Localization::Translate(message),
                                       .no = Localization::Translate("No"),
                                       .yes = Localization::Translate("Yes"),
                                       .yesEvent = std::move(yes)});
}

}  // namespace

void UIPopupCloud::Describe(Schema<UIPopupCloud>& schema) {
    schema.Required("rootGPGS", &UIPopupCloud::rootGPGS);
    schema.Field("rootGameCenter", &UIPopupCloud::rootGameCenter);
    schema.Required("btnGPGSLogin", &UIPopupCloud::btnGPGSLogin);
    schema.Required("btnGPGSLoadCloud", &UIPopupCloud::btnGPGSLoadCloud);
    schema.Required("btnGPGSSaveCloud", &UIPopupCloud::btnGPGSSaveCloud);
    schema.Field("btnGCLogin", &UIPopupCloud::btnGCLogin);
    schema.Field("btnGCLoadCloud", &UIPopupCloud::btnGCLoadCloud);
    schema.Field("btnGCSaveCloud", &UIPopupCloud::btnGCSaveCloud);
    schema.Method("Init", &UIPopupCloud::Init);
    schema.Method("SocialLogin", &UIPopupCloud::SocialLogin);
    schema.Method("LoadCloud", &UIPopupCloud::LoadCloud);
    schema.Method("SaveCloud", &UIPopupCloud::SaveCloud);
}

void UIPopupCloud::OnCreate() {
    for (const Handle<Button>& login : {btnGPGSLogin, btnGCLogin}) {
        if (login) login->onClick.Subscribe(this, &UIPopupCloud::SocialLogin);
    }
    for (const Handle<Button>& load : {btnGPGSLoadCloud, btnGCLoadCloud}) {
        if (load) load->onClick.Subscribe(this, &UIPopupCloud::LoadCloud);
    }
    for (const Handle<Button>& save : {btnGPGSSaveCloud, btnGCSaveCloud}) {
        if (save) save->onClick.Subscribe(this, &UIPopupCloud::SaveCloud);
    }
}

void UIPopupCloud::SetUI() {
    // A missing SocialManager counts as signed out: the login button shows, and load and save stay
    // hidden.
    const bool signedIn = SocialManager::Instance && SocialManager::Instance->IsLogin();
    if (rootGameCenter) rootGameCenter->SetActive(false);
    for (const Handle<Button>& button : {btnGCLogin, btnGCLoadCloud, btnGCSaveCloud}) Show(button, false);
    rootGPGS->SetActive(true);
    Show(btnGPGSLogin, !signedIn);
    Show(btnGPGSLoadCloud, signedIn);
    Show(btnGPGSSaveCloud, signedIn);
}

void UIPopupCloud::Finish(const char* term) {
    // Only for calls that leave the player in this scene; `term` is a localization key, not
    // finished text.
    busy = false;
    TextAlertEvents::Show(Localization::Translate(term));
    ScreenFaderManager::DirectFadeIn();
}

void UIPopupCloud::SocialLogin() {
    if (busy || !SocialManager::Instance) return;
    busy = true;
    ScreenFaderManager::DirectFadeOut(ScreenFaderType::Loading);
    SocialManager::Instance->Login(SocialType::GPGS, [self = Handle<UIPopupCloud>(this)](bool success) {
        if (!self) return;
        self->Finish(success ? "Complete" : "Fail");
        // A successful login swaps the login button for load and save; after a failure the same
        // call leaves login on show.
        self->SetUI();
    });
}

void UIPopupCloud::LoadCloud() {
    if (busy) return;
    AskThen("LoadCloudMsg", [self = Handle<UIPopupCloud>(this)] {
        // The answer comes later than the click, so everything is tested again: the popup may be
        // gone, or another call may have begun while the question stood.
        if (!self || self->busy || !SocialManager::Instance) return;
        self->busy = true;
        ScreenFaderManager::DirectFadeOut(ScreenFaderType::Loading);
        SocialManager::Instance->LoadCloud([self](bool success, const std::string& text) {
            if (self) self->Loaded(success, text);
        });
    });
}

// A text that the progress cannot be made of changes nothing: the player stays, uncovered, in the same town.
void UIPopupCloud::Loaded(bool success, const std::string& text) {
    // The order matters: SetCloudData, which replaces the progress, is reached only by a
    // successful download that passed IsCloudCopy. A text with a record under "s" but nothing
    // under "sl" stops before it and ends in Finish.
    if (!success || !IsCloudCopy(text) || !UserManager::Instance || !UserManager::Instance->SetCloudData(text)) {
        return Finish("Fail");
    }
    // Finish is skipped on success, so busy stays set and the screen is not faded in here while
    // the logo scene takes over.
    Scenes::Load(SceneNames::logo);
}

void UIPopupCloud::SaveCloud() {
    if (busy) return;
    AskThen("SaveCloudMsg", [self = Handle<UIPopupCloud>(this)] {
        if (!self || self->busy || !SocialManager::Instance || !UserManager::Instance) return;
        self->busy = true;
        // SaveProgress shows the result and uncovers the screen itself, so only busy is left to
        // clear.
        SaveProgress([self] {
            if (self) self->busy = false;
        });
    });
}

void UIPopupCloud::SaveProgress(std::function<void()> done) {
    // `done` is not called on this return. SaveCloud therefore checks both managers before it sets
    // busy, which would otherwise stay set.
    if (!SocialManager::Instance || !UserManager::Instance) return;
    ScreenFaderManager::DirectFadeOut(ScreenFaderType::Loading);
    // The callback holds `done` and no popup, so this static method also serves callers that have
    // no cloud popup open.
    SocialManager::Instance->SaveCloud(UserManager::Instance->GetCloudData(), [done = std::move(done)](bool success) {
        TextAlertEvents::Show(Localization::Translate(success ? "Complete" : "Fail"));
        ScreenFaderManager::DirectFadeIn();
        if (done) done();
    });
}
