/*
 * Runs the launch as one coroutine that fills the progress bar and, between its two halves, waits
 * on flags. The flags are set from outside the coroutine: by the boot's report, by the end of the
 * sign-in, and by the closing of the event notices. Consent and sign-in form a chain of callbacks,
 * each starting the next, and the last one sets its flag. The sequence ends by loading the town.
 */
#include "launch/IntroController.h"

#include <algorithm>
#include <memory>

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/notices/GameEventNotice.h"
#include "core/events/GameEvents.h"
#include "core/scenes/Statics.h"
#include "engine/assets/Schema.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "launch/GameBuilderEssential.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AppAdsListener.h"
#include "services/analytics/FirebaseManager.h"
#include "services/social/SocialManager.h"
#include "ui/displays/GameUIManager.h"
#include "ui/popup/PopupManager.h"

namespace {

constexpr const char* introStarted = "first_intro_start";
constexpr const char* introEnded = "first_intro_end";

}  // namespace

void IntroController::Describe(Schema<IntroController>& schema) {
    schema.Field("progressTime", &IntroController::progressTime);
    schema.Method("MoveMain", &IntroController::MoveMain);
}

void IntroController::OnStart() {
    // Subscribed before the launch starts, so that no closing of the notices is missed. OnDestroy
    // takes it back.
    GameEvents::OnEventNoticeClosed.Subscribe(this, &IntroController::EventNoticeClosed);
    // MainController reads this in the town to choose the logo and zoom over the fade.
    Statics::SCENE_ID = Statics::introSceneId;
    if (GameUIManager::Instance) GameUIManager::Instance->SettingIntro();
    MoveMain();
}

void IntroController::OnDestroy() {
    GameEvents::OnEventNoticeClosed.Unsubscribe(this, &IntroController::EventNoticeClosed);
}

void IntroController::OnEssentialLoading(const std::string& message) {
    if (GameUIManager::Instance) GameUIManager::Instance->IntroMessage(message);
}

Routine IntroController::Launch() {
    barSeconds = 0;
    // With a progressTime of 4 this takes about 2 seconds; the bar then stands still through the
    // waits below.
    co_await FillBar(0.5f);

    co_await Until([] { return FirebaseManager::Instance->Initialized(); });
    FirebaseManager::Instance->LogEventUniqueWithEventId(introStarted);
    // On a game already booted the report comes within this call, so the flag is set before the
    // wait begins.
    GameBuilderEssential::Initialize(this);
    co_await Until([this] { return essentialInitialized; });
    InitAds();
    co_await Until([this] { return etcInitialized; });
    ShowEventNotice();
    co_await Until([this] { return eventNoticeClosed; });

    co_await FillBar(1);
    FirebaseManager::Instance->LogEventUniqueWithEventId(introEnded);
    Complete();
}

Routine IntroController::FillBar(float share) {
    // barSeconds is kept between calls, so the second call goes on from the first: at 4 seconds in
    // all, a share of 0.5 stops at 2 and a share of 1 runs on to 4. A progressTime of 0 never
    // enters the loop, nor its division.
    while (barSeconds < progressTime * share) {
        barSeconds += Time::Delta();
        // The last frame can overshoot, as 4.02 / 4 would, so the shown share is capped at 1.
        if (GameUIManager::Instance) GameUIManager::Instance->IntroLoading(std::min(barSeconds / progressTime, 1.0f));
        co_await NextFrame();
    }
}

void IntroController::InitAds() {
    AdsManager::Instance->Init(std::make_unique<AppAdsListener>());
    GatherConsent();
}

// Whatever the player answers, and whether or not ads may be requested, the launch goes on.
void IntroController::GatherConsent() {
    // The answer may come after this controller is gone. The handle then tests false and the chain
    // ends there.
    AdsManager::Instance->RequestConsent([self = Handle<IntroController>(this)] {
        if (self) self->SocialLogin();
    });
}

void IntroController::SocialLogin() {
    SocialManager::Instance->Login(SocialType::GPGS, [self = Handle<IntroController>(this)](bool isSuccess) {
        // The result is passed on but does not matter: a failed sign-in sets the same flag as a
        // successful one.
        if (self) self->HandlerCompleteSocialLogin(isSuccess);
    });
}

// The popup shows the due notices one by one and raises the closed event after the last. A scene without that popup
// opens nothing, and nothing would ever close: the launch goes on.
void IntroController::ShowEventNotice() {
    const auto& notices = GameDatabase::Instance->EventNotices();
    // With no notice due, the flag is set directly, since no popup would raise the event.
    if (std::ranges::none_of(notices, &GameEventNotice::IsShow)) return EventNoticeClosed();
    PopupManager& popups = *PopupManager::Instance;
    const int open = popups.PopupCount();
    popups.Show(PopupType::EventNotice);
    // An unchanged count is the sign that nothing opened: 0 before and 0 after goes on at once, 0
    // and then 1 waits for the closed event.
    if (popups.PopupCount() == open) EventNoticeClosed();
}

void IntroController::Complete() {
    Scenes::Load(SceneNames::town);
}
