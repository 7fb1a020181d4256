/*
 * Reads a hexadecimal colour, with full alpha unless the text gives one.
 */
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/base/Math.h"

// From "#rrggbb" or "#rrggbbaa"; nothing for any other text.
inline std::optional<Color> ParseColor(std::string_view text) {
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The length is tested first, so text[0] is not read from an empty text.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // "#ff000080" gives red from the upper 24 bits and alpha 128 / 255, about 0.5.
    return text.size() == 7 ? Color::Rgb(bits) : Color::Rgb(bits >> 8).WithAlpha((bits & 255) / 255.0f);
}
