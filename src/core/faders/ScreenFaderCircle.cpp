/*
 * Animates a number in the image's material, with the current value kept in a member.
 */
#include "core/faders/ScreenFaderCircle.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/ContentCheck.h"
#include "engine/canvas/Image.h"
#include "engine/render/Material.h"

void ScreenFaderCircle::Check(ContentCheck& check) const {
    const Image* image = Owner().Get<Image>();
    check.Require(image && image->material, "", "its object needs an Image with a material");
}

// Starts from the size reached so far, not from a fixed end, so the iris does not jump.
Tween ScreenFaderCircle::Resize(float to, float duration) {
    return Tweens::Value(this, size, to, duration, [this](float value) { SetSize(value); });
}

void ScreenFaderCircle::SetSize(float value) {
    size = value;
    Owner().Require<Image>().material->SetFloat("_CircleSize", size);
}
