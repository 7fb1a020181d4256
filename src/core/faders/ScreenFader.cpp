/*
 * Scales its own object to zero or back to its open size, and leaves easing and sound to
 * TransitionVisual.
 */
#include "core/faders/ScreenFader.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"

void ScreenFader::Describe(Schema<ScreenFader>& schema) {
    schema.Extends<TransitionVisual>();
    schema.Field("size", &ScreenFader::size);
}

Tween ScreenFader::Close(float duration) {
    return Tweens::Scale(Owner(), 0.0f, duration);
}

Tween ScreenFader::Open(float duration) {
    return Tweens::Scale(Owner(), size, duration);
}
