/*
 * Runs a scene change as one coroutine: cover the screen, show the logo, load, uncover, reset. The
 * visuals are the listeners found among the children at creation, and they only start their
 * animations, so Transition itself waits for as long as these last. Two flags tell LoadGameScene
 * how far a running transition has come, and ResetLoadingCanvas brings everything back to idle,
 * both at creation and at the end.
 */
#include "core/faders/LoadingScreenManager.h"

#include "core/audio/GameAudioManager.h"
#include "core/faders/ILoadingScreenListener.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr float logoFadeSeconds = 0.2f;
// The logo stays this long before the load, and again after it.
constexpr float logoHoldSeconds = 0.5f;

}  // namespace

void LoadingScreenManager::Describe(Schema<LoadingScreenManager>& schema) {
    using Manager = LoadingScreenManager;
    schema.Required("loadingCanvas", &Manager::loadingCanvas);
    schema.Required("logoImage", &Manager::logoImage);
    schema.Field("logoAudioClip", &Manager::logoAudioClip);
    schema.Field("duration", &Manager::duration);
    schema.Field("xscale", &Manager::xscale);
    schema.Field("xtime", &Manager::xtime);
    schema.Field("xdelay", &Manager::xdelay);
    schema.Field("xEase", &Manager::xEase);
    schema.Field("yscale", &Manager::yscale);
    schema.Field("ytime", &Manager::ytime);
    schema.Field("ydelay", &Manager::ydelay);
    schema.Field("yEase", &Manager::yEase);
    schema.Field("htime", &Manager::htime);
    schema.Field("hdelay", &Manager::hdelay);
    schema.Field("hEase", &Manager::hEase);
    schema.Method("StartAnimationEvent", &Manager::StartAnimationEvent);
    schema.Method("EndAnimationEvent", &Manager::EndAnimationEvent);
    schema.Method("Test1", &Manager::Test1);
    schema.Method("Test2", &Manager::Test2);
}

void LoadingScreenManager::OnCreate() {
    Singleton::OnCreate();
    // Collected once, so a visual added to the children later takes no part.
    for (auto* listener : Owner().GetAllInChildren<ILoadingScreenListener>()) listeners.emplace_back(listener);
    ResetLoadingCanvas();
}

void LoadingScreenManager::LoadGameScene(std::string_view name) {
    if (isSceneLoading) {
        // Once the new scene is in, a request comes from it (Back pressed as the room appears) and must not be lost.
        if (isSceneReleased && !Scenes::IsLoading()) pendingSceneName = name;
        return;
    }
    // Set before the routine starts, so that a second request cannot start another transition
    // beside it.
    isSceneLoading = true;
    // Copied into a member, because the routine reads it only after its waits, when the caller's
    // text may be gone.
    sceneName = name;
    Run(Transition());
}

void LoadingScreenManager::ResetLoadingCanvas() {
    loadingCanvas->SetEnabled(false);
    logoImage->SetEnabled(false);
    isSceneLoading = false;
    isSceneReleased = false;
    pendingSceneName.clear();
}

// Width and height grow in separate tweens, so each can have its own delay and easing.
void LoadingScreenManager::Test1() {
    CloseVisuals();
    logoImage->SetEnabled(true);
    Tweens::ScaleX(logoImage->Owner(), xscale, xtime).From(0.0f).Delay(xdelay).Ease(xEase);
    Tweens::ScaleY(logoImage->Owner(), yscale, ytime).From(0.0f).Delay(ydelay).Ease(yEase);
}

void LoadingScreenManager::Test2() {
    OpenVisuals();
    Tweens::Scale(logoImage->Owner(), 0.0f, htime).Delay(hdelay).Ease(hEase);
}

// With a duration of 1 this takes 1 + 0.5 seconds before the load and 0.5 + 1 after it, so 3
// seconds plus the load itself.
Routine LoadingScreenManager::Transition() {
    CloseVisuals();
    co_await Seconds(duration);
    ShowLogo();
    co_await Seconds(logoHoldSeconds);

    Scenes::LoadInBackground(sceneName);
    Scenes::Release();
    // From here on LoadGameScene keeps a request instead of dropping it, provided that the load
    // has ended too.
    isSceneReleased = true;
    co_await Until([] { return !Scenes::IsLoading(); });
    co_await Seconds(logoHoldSeconds);

    Tweens::Fade(logoImage, 0, logoFadeSeconds);
    // The logo fades while the visuals open, so it is gone after 0.2 seconds, well before a cover
    // that takes 1 second.
    OpenVisuals();
    co_await Seconds(duration);
    // The order matters: the reset clears the pending name, so it is moved out first, and
    // LoadGameScene would not start a transition while isSceneLoading is still set, so it comes
    // last.
    const std::string next = std::move(pendingSceneName);
    ResetLoadingCanvas();
    if (!next.empty()) LoadGameScene(next);
}

void LoadingScreenManager::CloseVisuals() {
    loadingCanvas->SetEnabled(true);
    for (const auto& listener : listeners) listener->Show(duration);
}

// The canvas stays enabled, or the opening could not be seen. ResetLoadingCanvas disables it
// afterwards.
void LoadingScreenManager::OpenVisuals() {
    for (const auto& listener : listeners) listener->Hide(duration);
}

void LoadingScreenManager::ShowLogo() {
    GameAudioManager::Instance->PlaySFX(logoAudioClip);
    logoImage->SetEnabled(true);
    Tweens::Fade(logoImage, 1, logoFadeSeconds);
    // OutBack overshoots the full size a little before it settles there.
    Tweens::Scale(logoImage->Owner(), 1.0f, logoFadeSeconds).From(0.0f).Ease(Ease::OutBack);
}
