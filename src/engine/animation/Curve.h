#pragma once

#include "engine/animation/Keyframe.h"

class ContentReader;
struct Data;

// A number over time. Content writes a constant (2), an ease from 0 to 1 ("OutBack"), values spread evenly from time 0
// to 1 ([0, 1, 0]), or keys with the ease that leads to each ([[0, 0], [0.3, 1, "OutQuad"], [2, 0]]).
struct Curve {
    // In time order.
    std::vector<Keyframe<float>> keys;

    static Curve Constant(float value) { return {{{0, value}}}; }
    // From one value at time 0 to another at time 1.
    static Curve Between(float from, float to, Ease ease = Ease::Linear) { return {{{0, from}, {1, to, ease}}}; }

    // Outside the keys, the nearest key's value; 0 without keys.
    float Evaluate(float time) const { return keys.empty() ? 0 : ValueAt(keys, time); }
    // The time of the last key.
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }
    bool IsEmpty() const { return keys.empty(); }

    void Read(const Data& data, ContentReader& reader);
};
