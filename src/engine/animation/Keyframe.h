#pragma once

#include <vector>

#include "engine/animation/Ease.h"
#include "engine/base/Math.h"

// A value at a time. The ease shapes the way to it from the key before.
template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    Ease ease = Ease::Linear;
};

// The value of keys in time order, at least one; outside them, the nearest key's.
template <class T>
T ValueAt(const std::vector<Keyframe<T>>& keys, float time) {
    if (time < keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe<T>& from = keys[i - 1];
        const Keyframe<T>& to = keys[i];
        if (time >= to.time) continue;
        return Lerp(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
    }
    return keys.back().value;
}
