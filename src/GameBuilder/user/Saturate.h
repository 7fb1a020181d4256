#pragma once

#include <algorithm>
#include <limits>

// The nearest int toward zero, or the end of the range for a value beyond it.
constexpr int Saturate(double value) {
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Adds to a saved count, which may hold anything, without overflowing.
constexpr void Increase(int& count, int by = 1) {
    count = Saturate(static_cast<double>(count) + by);
}
