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

// The key from which the value at `time` eases, given one from before: a track that plays on is still between the same
// two keys, or the next. 0 before the first key, the last one from it on.
template <class T>
std::size_t SegmentAt(const std::vector<Keyframe<T>>& keys, float time, std::size_t hint = 0) {
    if (hint + 1 < keys.size() && keys[hint].time <= time && time < keys[hint + 1].time) return hint;
    if (time < keys.front().time) return 0;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (!(time >= keys[i].time)) return i - 1;
    }
    return keys.size() - 1;
}

// The value of keys in time order, at least one; outside them, the nearest key's. `segment` is SegmentAt's answer.
template <class T>
T ValueAt(const std::vector<Keyframe<T>>& keys, float time, std::size_t segment) {
    if (segment + 1 >= keys.size() || time < keys[segment].time) return keys[segment].value;
    const Keyframe<T>& from = keys[segment];
    const Keyframe<T>& to = keys[segment + 1];
    return Lerp(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
}

template <class T>
T ValueAt(const std::vector<Keyframe<T>>& keys, float time) {
    return ValueAt(keys, time, SegmentAt(keys, time));
}
