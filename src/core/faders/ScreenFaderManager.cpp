/*
 * Fades one of two full-screen covers by its alpha. Putting a cover up records its type, and the
 * later fade-in finds the cover through that record. The direct calls switch within the call,
 * while the others run a coroutine on the instance, which must therefore exist.
 */
#include "core/faders/ScreenFaderManager.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Schema.h"
#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"

namespace {

constexpr float closeEnough = 1e-6f;

}  // namespace

void ScreenFaderManager::Describe(Schema<ScreenFaderManager>& schema) {
    schema.Required("blackCanvasGroup", &ScreenFaderManager::blackCanvasGroup);
    schema.Required("loadingCanvasGroup", &ScreenFaderManager::loadingCanvasGroup);
    schema.Field("fadeDuration", &ScreenFaderManager::fadeDuration);
}

void ScreenFaderManager::OnCreate() {
    Singleton::OnCreate();
    blackCanvasGroup->Owner().SetActive(false);
    loadingCanvasGroup->Owner().SetActive(false);
}

void ScreenFaderManager::DirectFadeOut(ScreenFaderType type) {
    CanvasGroup& cover = Instance->PutUp(type);
    cover.alpha = 1;
    cover.takesInput = false;
}

void ScreenFaderManager::FadeOut(ScreenFaderType type) {
    Instance->Run(Instance->Fade(Instance->PutUp(type), 1));
}

void ScreenFaderManager::DirectFadeIn() {
    Instance->Cover().Owner().SetActive(false);
}

void ScreenFaderManager::FadeIn() {
    Instance->Run(Instance->FadeAway(Instance->Cover()));
}

CanvasGroup& ScreenFaderManager::Cover() const {
    return *(screenFaderType == ScreenFaderType::Loading ? loadingCanvasGroup : blackCanvasGroup);
}

// The type is stored first, because Cover chooses by it.
CanvasGroup& ScreenFaderManager::PutUp(ScreenFaderType type) {
    screenFaderType = type;
    Cover().Owner().SetActive(true);
    return Cover();
}

// Input is taken for as long as the fade runs, in both directions.
Routine ScreenFaderManager::Fade(Handle<CanvasGroup> cover, float target) const {
    cover->takesInput = true;
    // The speed follows from the distance, so a fade from 0.25 to 1 also takes fadeDuration, at
    // 0.75 a second if that is 1.
    const float speed = std::abs(cover->alpha - target) / fadeDuration;
    while (std::abs(cover->alpha - target) > closeEnough) {
        const float step = speed * Time::Delta();
        // The clamp works for both directions and keeps a long frame from overshooting the target.
        cover->alpha += std::clamp(target - cover->alpha, -step, step);
        co_await NextFrame();
    }
    cover->alpha = target;
    cover->takesInput = false;
}

Routine ScreenFaderManager::FadeAway(Handle<CanvasGroup> cover) const {
    co_await Fade(cover, 0);
    // Only after the fade, as an inactive cover would vanish at once.
    cover->Owner().SetActive(false);
}
