/*
 * Takes the player from the intro to the town while a progress bar fills. Launch runs the steps in
 * order, each waiting for a flag: essentials, ads and login, then the event notice. The bar fills
 * to half before them and to the end after them.
 */
#include "core/launch/IntroController.h"

#include "core/events/GameEvents.h"
#include "core/launch/GameBuilderEssential.h"
#include "core/launch/Statics.h"
#include "engine/assets/Schema.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"

void IntroController::Describe(Schema<IntroController>& schema) {
    schema.Field("progressTime", &IntroController::progressTime);
    schema.Method("MoveMain", &IntroController::MoveMain);
}

void IntroController::OnStart() {
    GameEvents::OnEventNoticeClosed.Subscribe(this, &IntroController::EventNoticeClosed);
    // MainController reads this in the town to tell an arrival from the intro from any other.
    Statics::SCENE_ID = Statics::introSceneId;
    MoveMain();
}

void IntroController::OnDestroy() {
    GameEvents::OnEventNoticeClosed.Unsubscribe(this, &IntroController::EventNoticeClosed);
}

Routine IntroController::Launch() {
    barSeconds = 0;
    co_await FillBar(0.5f);

    GameBuilderEssential::Initialize(this);
    co_await Until([this] { return essentialInitialized; });
    InitAds();
    co_await Until([this] { return etcInitialized; });
    ShowEventNotice();
    co_await Until([this] { return eventNoticeClosed; });

    co_await FillBar(1);
    Complete();
}

// The share is of the whole bar, not an increment: with a progressTime of 2, the first call stops
// at about 1 second and the second goes on from there to 2.
Routine IntroController::FillBar(float share) {
    while (barSeconds < progressTime * share) {
        barSeconds += Time::Delta();
        co_await NextFrame();
    }
}

void IntroController::InitAds() {
    SocialLogin();
}

void IntroController::SocialLogin() {
    HandlerCompleteSocialLogin(false);
}

void IntroController::ShowEventNotice() {
    EventNoticeClosed();
}

void IntroController::Complete() {
    Scenes::Load(SceneNames::town);
}
