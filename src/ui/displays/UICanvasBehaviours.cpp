/*
 * Makes the canvases follow the two interface events of the settings. Each component listens only
 * while it is enabled, so it reacts to changes raised in that time and doesn't ask for the present
 * state when it comes back. The main and sub canvases fade, while the camera object is switched at
 * once.
 */
#include "ui/displays/UICanvasBehaviours.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/CanvasGroup.h"
#include "ui/displays/GameBuilderUISettings.h"

namespace {

void FadeGroup(CanvasGroup& group, bool enable, float seconds) {
    // Input changes at once, so a canvas that is still fading out can't be pressed.
    group.takesInput = enable;
    Tweens::Fade(&group, enable ? 1 : 0, seconds);
}

}  // namespace

void UICanvasMainBehaviour::Describe(Schema<UICanvasMainBehaviour>& schema) {
    schema.Required("canvasGroup", &UICanvasMainBehaviour::canvasGroup);
    schema.Required("uiSettings", &UICanvasMainBehaviour::uiSettings);
}

void UICanvasMainBehaviour::OnEnable() {
    uiSettings->OnUIActive.Subscribe(this, &UICanvasMainBehaviour::UIActive);
}

void UICanvasMainBehaviour::OnDisable() {
    uiSettings->OnUIActive.Unsubscribe(this, &UICanvasMainBehaviour::UIActive);
}

void UICanvasMainBehaviour::UIActive(bool enable) {
    FadeGroup(*canvasGroup, enable, 0.2f);
}

void UICanvasSubBehaviour::Describe(Schema<UICanvasSubBehaviour>& schema) {
    schema.Required("uiSettings", &UICanvasSubBehaviour::uiSettings);
    schema.Required("canvasGroup", &UICanvasSubBehaviour::canvasGroup);
}

void UICanvasSubBehaviour::OnEnable() {
    uiSettings->OnSubUIActive.Subscribe(this, &UICanvasSubBehaviour::SubUIActive);
}

void UICanvasSubBehaviour::OnDisable() {
    uiSettings->OnSubUIActive.Unsubscribe(this, &UICanvasSubBehaviour::SubUIActive);
}

void UICanvasSubBehaviour::SubUIActive(bool enable) {
    FadeGroup(*canvasGroup, enable, 0.5f);
}

void UICanvasCameraBehaviour::Describe(Schema<UICanvasCameraBehaviour>& schema) {
    schema.Required("root", &UICanvasCameraBehaviour::root);
    schema.Required("uiSettings", &UICanvasCameraBehaviour::uiSettings);
}

void UICanvasCameraBehaviour::OnEnable() {
    uiSettings->OnUIActive.Subscribe(this, &UICanvasCameraBehaviour::UIActive);
}

void UICanvasCameraBehaviour::OnDisable() {
    uiSettings->OnUIActive.Unsubscribe(this, &UICanvasCameraBehaviour::UIActive);
}

void UICanvasCameraBehaviour::UIActive(bool enable) {
    // The root must not hold this component: switching it off would run OnDisable and end the
    // subscription, and no later event could switch it on again.
    root->SetActive(enable);
}
