/*
 * Turns the ways content may write keys into one list of keyframes, reporting malformed keys and
 * wrong order to the reader.
 */
#pragma once

#include <algorithm>

#include "engine/animation/Keyframe.h"
#include "engine/assets/ContentReader.h"

// Reads one plain value, a list of plain values spread evenly from 0 to 1, or a list of [time, value, ease?].
template <class T>
std::vector<Keyframe<T>> ReadKeyframes(const Data& data, ContentReader& reader) {
    std::vector<Keyframe<T>> keys;
    if (!data.Is(Data::Kind::List)) {
        // A lone key at time 0 makes the value constant.
        reader.Read(keys.emplace_back().value, data);
        return keys;
    }
    for (const Data& item : data.items) {
        Keyframe<T> key;
        if (!item.Is(Data::Kind::List)) {
            // Three values get times 0, 0.5 and 1. The first is always 0, which also avoids
            // dividing by zero for a single item.
            key.time = keys.empty() ? 0 : static_cast<float>(keys.size()) / static_cast<float>(data.items.size() - 1);
            reader.Read(key.value, item);
        } else if (item.items.size() == 2 || item.items.size() == 3) {
            reader.Read(key.time, item.items[0]);
            reader.Read(key.value, item.items[1]);
            if (item.items.size() == 3) reader.Read(key.ease, item.items[2]);
        } else {
            reader.Error(item, "a key is [time, value] or [time, value, ease]");
        }
        keys.push_back(key);
    }
    // Equal times pass, which allows a jump between two values.
    if (!std::ranges::is_sorted(keys, {}, &Keyframe<T>::time)) reader.Error(data, "the keys are not in time order");
    return keys;
}
