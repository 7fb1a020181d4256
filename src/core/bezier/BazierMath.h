/*
 * Finds curve points by repeated blending between neighbours, each round leaving one point fewer.
 */
#pragma once

#include "engine/base/Math.h"

// Points on Bezier curves; `value` is limited to 0..1.
struct BazierMath {
    static Vec3 Lerp(Vec3 p1, Vec3 p2, Vec3 p3, float value) {
        const float t = Clamp01(value);
        // The :: reaches the two-point blend that this name hides. Heights 0, 4, 4 at 0.5 give 2
        // and 4, then 3.
        return ::Lerp(::Lerp(p1, p2, t), ::Lerp(p2, p3, t), t);
    }

    static Vec3 Lerp(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, float value) {
        const float t = Clamp01(value);
        return Lerp(::Lerp(p1, p2, t), ::Lerp(p2, p3, t), ::Lerp(p3, p4, t), t);
    }
};
