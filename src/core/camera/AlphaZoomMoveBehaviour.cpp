/*
 * Fades a sprite by moving a stored time back and forth between the first two keys of a curve.
 * Update() watches the size on screen and starts a fade whenever it changes; the side of the
 * threshold decides the direction. The threshold comes from VCameraController, whose start size is
 * 0 until its Init() has run, so ZoomMove() has to be called again if that happens later.
 */
#include "core/camera/AlphaZoomMoveBehaviour.h"

#include "core/camera/VCameraController.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/base/Time.h"
#include "engine/render/SpriteRenderer.h"

void AlphaZoomMoveBehaviour::Describe(Schema<AlphaZoomMoveBehaviour>& schema) {
    schema.Required("animationCurve", &AlphaZoomMoveBehaviour::animationCurve);
    schema.Required("spriteRenderer", &AlphaZoomMoveBehaviour::spriteRenderer);
    schema.Field("spriteShapeRenderer", &AlphaZoomMoveBehaviour::spriteShapeRenderer);
    schema.Field("alphaRange", &AlphaZoomMoveBehaviour::alphaRange);
}

void AlphaZoomMoveBehaviour::Check(ContentCheck& check) const {
    check.Require(animationCurve.keys.size() >= 2, "animationCurve", "it needs two keys");
}

void AlphaZoomMoveBehaviour::ZoomMove() {
    const VCameraController& controller = *VCameraController::Instance;
    // With a start size of 5, a largest size of 15 and alphaRange 0.3, the threshold is 8.
    alphaZoomSize = Lerp(controller.InitOrthographicSize(), controller.LargestSize(), alphaRange);
    StartFade();
}

void AlphaZoomMoveBehaviour::Update() {
    // Any change of size counts, not just a crossing; a fade already at its end then changes
    // little.
    if (VCameraController::Instance->OrthographicSize() != currentZoomSize) StartFade();
}

void AlphaZoomMoveBehaviour::StartFade() {
    currentZoomSize = VCameraController::Instance->OrthographicSize();
    // A size exactly on the threshold counts as zoomed in.
    Run(fade, Fade(currentZoomSize > alphaZoomSize));
}

Routine AlphaZoomMoveBehaviour::Fade(bool zoomedOut) {
    const float end = animationCurve.keys[zoomedOut ? 1 : 0].time;
    // The time carries over from the last fade, so a reversal goes on from the present alpha.
    // Because the end itself is included, a fade that begins there still paints one frame, which
    // sets the colour at the start.
    while (zoomedOut ? time <= end : time >= end) {
        time += zoomedOut ? Time::Delta() : -Time::Delta();
        spriteRenderer->color = Color::White().WithAlpha(animationCurve.Evaluate(time));
        if (spriteShapeRenderer) spriteShapeRenderer->color = spriteRenderer->color;
        co_await NextFrame();
    }
    // Takes back the part of the last step that went past the key.
    time = end;
}
