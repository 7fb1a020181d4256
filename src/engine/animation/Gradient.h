#pragma once

#include "engine/animation/Keyframe.h"

class ContentReader;
struct Data;

// A colour over time. Content writes one colour, colours spread evenly from time 0 to 1 (["#ffffff", "#ffffff00"]), or
// keys ([[0, "#ffffff"], [0.8, "#f2836b"]]).
struct Gradient {
    // In time order.
    std::vector<Keyframe<Color>> keys;

    // Outside the keys, the nearest key's colour; white without keys.
    Color Evaluate(float time) const { return keys.empty() ? Color::White() : ValueAt(keys, time); }
    bool IsEmpty() const { return keys.empty(); }

    void Read(const Data& data, ContentReader& reader);
};
