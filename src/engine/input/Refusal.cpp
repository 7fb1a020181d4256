#include "engine/input/Refusal.h"

#include <cmath>
#include <numbers>

#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"

namespace Refusal {
namespace {

constexpr float shakes = 3;
// World units: about a letter of a sign's text.
constexpr float worldShake = 0.15f;

}  // namespace

Event<> OnRefused;

float Shake(float secondsSince) {
    if (secondsSince < 0 || secondsSince >= shakeSeconds) return 0;
    const float progress = secondsSince / shakeSeconds;
    return std::sin(progress * shakes * 2 * std::numbers::pi_v<float>) * (1 - progress);
}

void Refuse(Object& pressed) {
    // An object already in motion (a shake of its own, or a sequence that something waits on) is left to finish it:
    // the press is answered by the sound alone.
    if (!Tweens::IsPlaying(&pressed)) {
        Tweens::PunchPosition(&pressed, Vec3(worldShake, 0, 0), shakeSeconds, {.vibrato = 10, .elasticity = 0.5f});
    }
    OnRefused.Raise();
}

}  // namespace Refusal
