#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float pi = std::numbers::pi_v<float>;
// Overshoots by a tenth.
constexpr float backPull = 1.70158f;
constexpr float elasticPeriod = 0.3f;
// Every family is listed as Out, In, InOut.
constexpr int formsPerFamily = 3;

// Four parabolas, each a quarter as high as the one before.
float Bounce(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float depth) { return (x - middle) * (x - middle) + 1 - depth; };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 1 / 4.0f);
    if (x < 2.5f) return arc(2.25f, 1 / 16.0f);
    return arc(2.625f, 1 / 64.0f);
}

// The In form of a family, which is named by its first member; the other two forms mirror it.
float In(Ease family, float t) {
    switch (family) {
        case Ease::OutQuad: return t * t;
        case Ease::OutCubic: return t * t * t;
        case Ease::OutQuart: return t * t * t * t;
        case Ease::OutQuint: return t * t * t * t * t;
        case Ease::OutSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutExpo: return std::exp2(10 * (t - 1));
        case Ease::OutCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutBack: return t * t * ((backPull + 1) * t - backPull);
        case Ease::OutElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / elasticPeriod);
        default: return 1 - Bounce(1 - t);
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Step) return 0;

    const int form = static_cast<int>(ease) % formsPerFamily;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return 1 - In(family, 1 - t);
    if (form == 1) return In(family, t);
    return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
}
