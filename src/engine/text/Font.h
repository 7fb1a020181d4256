#pragma once

#include <string_view>

#include "engine/render/Texture.h"

// The game's one typeface. Measures are shares of the font size, and need no graphics card.
namespace Font {

inline constexpr std::string_view file = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf";
inline constexpr float capHeight = 0.74f;

struct Glyph {
    TextureRegion region;  // Empty for a space.
    Rect box;              // From the pen's place on the baseline.
};

bool IsInstalled();
bool Has(char32_t code);
// How far the pen moves from this character to the next (0 for none).
float Advance(char32_t code, char32_t next);
// The character's picture for a font size of about that many pixels; with an outline, the picture of the outline.
// Call it while drawing.
Glyph Picture(char32_t code, float pixels, float outline);

}  // namespace Font
