#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"

struct RichText;

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
constexpr std::string_view EnumNames(TextAlign) {
    return "TopLeft Top TopRight Left Center Right BottomLeft Bottom BottomRight";
}

struct TextStyle {
    float size = 36;
    TextAlign align = TextAlign::Center;
    // Lines break between words.
    bool wrap = true;
    // How small, as a share of `size`, the text may become to fit its rectangle. 1 never shrinks.
    float shrink = 0.6f;
    float lineHeight = 1.25f;

    bool operator==(const TextStyle&) const = default;
};

// Where each character of a text goes in a rectangle. A side of length 0 sets no limit.
struct TextLayout {
    struct Place {
        Vec2 pen;  // On the baseline.
        float size = 0;
        float advance = 0;
    };

    TextLayout() = default;
    TextLayout(const RichText& text, const TextStyle& style, const Rect& rect);

    // The size a text needs, unshrunk, when it may be at most that wide.
    static Vec2 Measure(const RichText& text, const TextStyle& style, float width);

    std::vector<Place> places;  // One for each character.
    Rect bounds;
    bool overflows = false;
};
