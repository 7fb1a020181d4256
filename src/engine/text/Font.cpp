/*
 * Opens the typeface through SDL_ttf on first use and turns characters into measures and pictures.
 * Advances come from one large face and are remembered for each pair of characters. Pictures come
 * from a second face, are trimmed to their ink and go into the atlas under a key of character,
 * size and outline. Except for IsInstalled, the public functions throw if a face could not be
 * opened.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/render/Atlas.h"
#include "engine/render/Bitmap.h"

namespace {

// Large enough for whole pixels to be fine measures.
constexpr int measuringSize = 1000;
// A text that grows or shrinks passes through only this many sizes of picture per doubling.
constexpr float sizesPerOctave = 8;
constexpr float smallestPicture = 6;
constexpr float largestPicture = 256;

// Two faces on one file: `measuring` stays at its size with no outline, while Rasterise changes
// the size and outline of `drawing`. If SDL_ttf does not start, both stay null, which is what
// IsInstalled looks for.
struct Faces {
    TTF_Font* measuring = nullptr;
    TTF_Font* drawing = nullptr;
    std::unordered_map<std::uint64_t, float> advances;
    std::unordered_map<std::uint64_t, Rect> boxes;

    Faces() {
        if (TTF_Init() != 0) return;
        for (TTF_Font** face : {&measuring, &drawing}) {
            *face = TTF_OpenFont(Font::file.data(), measuringSize);
            if (*face) TTF_SetFontHinting(*face, TTF_HINTING_NONE);
        }
    }
    ~Faces() {
        TTF_CloseFont(measuring);
        TTF_CloseFont(drawing);
        TTF_Quit();
    }
};

Faces& Opened() {
    static Faces faces;
    return faces;
}

Faces& Required() {
    if (!Font::IsInstalled()) throw std::runtime_error("the font " + std::string(Font::file) + " is missing");
    return Opened();
}

// The glyph's pixels with a transparent rim, and in `box` where they lie from the pen.
Bitmap Rasterise(char32_t code, int size, int outline, Rect& box) {
    TTF_Font* face = Required().drawing;
    // The face still has the outline of the previous glyph, so it is cleared before the metrics
    // are read.
    TTF_SetFontOutline(face, 0);
    TTF_SetFontSize(face, size);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face, code, &left, nullptr, nullptr, &top, nullptr);
    // The pen's place within the surface: a glyph reaching left of the pen or above the ascent
    // pushes it inwards, and the outline does so on both axes.
    const glm::ivec2 pen(std::max(0, -left) + outline, std::max(TTF_FontAscent(face), top) + outline);

    TTF_SetFontOutline(face, outline);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Shaded(face, code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    box = {};
    if (!surface) return {};

    const auto coverage = [&](int x, int y) {
        return static_cast<std::uint8_t*>(surface->pixels)[y * surface->pitch + x];
    };
    glm::ivec2 first(surface->w, surface->h), last(-1);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (coverage(x, y) == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    if (last.x < 0) return {};

    // Both ends count and the rim adds a pixel on each side: ink from column 5 to 9 is 5 wide and
    // gives 9 - 5 + 3 = 7.
    Bitmap bitmap(last.x - first.x + 3, last.y - first.y + 3);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const std::uint8_t value = coverage(x, y);
            bitmap.At(x - first.x + 1, y - first.y + 1) = {value, value, value, value};
        }
    }
    // Surface rows run downwards but the box runs upwards from the baseline, hence the swapped
    // subtraction for y.
    const Vec2 corner(first.x - 1 - pen.x, pen.y - (last.y + 2));
    box = {corner / static_cast<float>(size), (corner + Vec2(bitmap.width, bitmap.height)) / static_cast<float>(size)};
    return bitmap;
}

}  // namespace

bool Font::IsInstalled() {
    return Opened().measuring && Opened().drawing;
}

bool Font::Has(char32_t code) {
    return TTF_GlyphIsProvided32(Required().measuring, code) != 0;
}

float Font::Advance(char32_t code, char32_t next) {
    Faces& faces = Required();
    const auto [known, isNew] = faces.advances.try_emplace(std::uint64_t{code} << 32 | next);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(faces.measuring, code, nullptr, nullptr, nullptr, nullptr, &advance);
        if (next != 0) advance += TTF_GetFontKerningSizeGlyphs32(faces.measuring, code, next);
        known->second = static_cast<float>(advance) / measuringSize;
    }
    return known->second;
}

Font::Glyph Font::Picture(char32_t code, float pixels, float outline) {
    // Rounds up to an eighth of a doubling: 30 pixels give log2 * 8 = 39.3, so step 40 and a
    // picture of size 32.
    const float step = std::ceil(std::log2(std::clamp(pixels, smallestPicture, largestPicture)) * sizesPerOctave);
    const int size = static_cast<int>(std::lround(std::exp2(step / sizesPerOctave)));
    const int rim = outline > 0 ? std::clamp(static_cast<int>(std::lround(outline * size)), 1, 255) : 0;
    // The rim fills the low 8 bits and the size, at most 256, the 16 above, so no two combinations
    // share a key.
    const std::uint64_t key = std::uint64_t{code} << 24 | size << 8 | rim;

    const auto [box, isNew] = Required().boxes.try_emplace(key);
    // A known key with an empty box is a glyph without ink, such as a space, and is not rasterised
    // again.
    if (!isNew && box->second.IsEmpty()) return {};
    if (const TextureRegion kept = Atlas::Find(key)) return {kept, box->second};
    const Bitmap bitmap = Rasterise(code, size, rim, box->second);
    return {bitmap.pixels.empty() ? TextureRegion{} : Atlas::Add(key, bitmap), box->second};
}
