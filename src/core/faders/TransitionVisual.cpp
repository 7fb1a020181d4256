/*
 * Starts the tween that a subclass supplies, applies the easing and plays the sound. It returns
 * without waiting for the tween.
 */
#include "core/faders/TransitionVisual.h"

#include "core/audio/GameAudioManager.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"

void TransitionVisual::Describe(Schema<TransitionVisual>& schema) {
    schema.Field("showEase", &TransitionVisual::showEase);
    schema.Field("hideEase", &TransitionVisual::hideEase);
    schema.Field("fadeOutAudioClip", &TransitionVisual::fadeOutAudioClip);
    schema.Field("fadeInAudioClip", &TransitionVisual::fadeInAudioClip);
}

// The sound comes halfway through the closing, after 0.5 seconds of 1, whereas Hide plays its own
// at the start.
void TransitionVisual::Show(float duration) {
    Close(duration).Ease(showEase);
    Tweens::After(duration / 2, this, [this] { GameAudioManager::Instance->PlaySFX(fadeOutAudioClip); });
}

void TransitionVisual::Hide(float duration) {
    GameAudioManager::Instance->PlaySFX(fadeInAudioClip);
    Open(duration).Ease(hideEase);
}
