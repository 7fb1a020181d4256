#pragma once

#include <vector>

#include "core/random/QvIntRandom.h"

namespace Palvex::Util {

// Picks an index by percentages that sum to 100, each exact to a thousandth.
class QvRandom {
public:
    // Index 0 has that chance, and index 1 the rest.
    explicit QvRandom(float percent);
    explicit QvRandom(const std::vector<float>& percents);

    int PickIndex() const { return picker.PickIndex(); }
    // Whether index 0 was drawn.
    bool Pick() const { return PickIndex() == 0; }
    // Draws that often and keeps nothing.
    void DebugPickIndex(int count) const;

private:
    QvIntRandom picker;
};

// Says yes with a chance in percent.
class QvSimpleRandom {
public:
    explicit QvSimpleRandom(float percent) : percent(percent) {}

    bool Pick() const;
    // Draws that often and keeps nothing.
    void DebugPick(int count) const;

private:
    float percent;
};

}  // namespace Palvex::Util

using Palvex::Util::QvRandom;
using Palvex::Util::QvSimpleRandom;
