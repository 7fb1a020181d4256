#include "engine/text/TextLayout.h"

#include <limits>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace {

constexpr float unlimited = std::numeric_limits<float>::infinity();
constexpr float shrinkStep = 0.04f;
// A text that wraps leaving one or two letters alone on its last line ("every 10\n s") shrinks this far to take them
// back; smaller than that, the stray letters do less harm than the small type.
constexpr float strayShrink = 0.84f;
constexpr std::size_t strayLength = 2;
// A rectangle made from a measured size must fit that text, whatever the rounding.
constexpr float slack = 0.01f;

struct Line {
    std::size_t begin, end;
    float width = 0;  // Without trailing spaces.
    float size = 0;   // Of its largest character.
};

// A text broken into lines at one size.
struct Lines {
    std::vector<TextLayout::Place> places;
    std::vector<Line> lines;
    Vec2 extent;
    bool splitsWord = false;

    // Its last line is one word of a letter or two, broken off a longer line.
    bool StraysLastWord(const RichText& text) const {
        if (lines.size() < 2) return false;
        const Line& last = lines.back();
        if (last.begin > 0 && text.characters[last.begin - 1].code == '\n') return false;
        std::size_t letters = 0;
        for (std::size_t i = last.begin; i < last.end; ++i) {
            const char32_t code = text.characters[i].code;
            if (code == ' ' || code == '\n') continue;
            if (i > last.begin && text.characters[i - 1].code == ' ' && letters > 0) return false;
            ++letters;
        }
        return letters > 0 && letters <= strayLength;
    }

    Lines(const RichText& text, const TextStyle& style, float factor, float width) {
        const auto& characters = text.characters;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const RichText::Character& each = characters[i];
            const float size = (each.size > 0 ? each.size : style.size) * each.scale * factor;
            const char32_t next = i + 1 < characters.size() ? characters[i + 1].code : 0;
            places.push_back({{}, size, each.code == '\n' ? 0 : Font::Advance(each.code, next) * size});
        }
        for (std::size_t begin = 0; begin < characters.size(); begin = lines.back().end) {
            AddLine(text, begin, EndOfLine(text, begin, style.wrap ? width : unlimited));
            extent = {std::max(extent.x, lines.back().width), extent.y + lines.back().size * style.lineHeight};
        }
    }

    std::size_t EndOfLine(const RichText& text, std::size_t begin, float width) {
        std::size_t afterSpace = begin;
        float used = 0;
        for (std::size_t i = begin; i < places.size(); ++i) {
            const char32_t code = text.characters[i].code;
            if (code == '\n') return i + 1;
            used += places[i].advance;
            if (code == ' ') {
                afterSpace = i + 1;
            } else if (used > width + slack && i > begin) {
                splitsWord |= afterSpace == begin;
                return afterSpace == begin ? i : afterSpace;
            }
        }
        return places.size();
    }

    void AddLine(const RichText& text, std::size_t begin, std::size_t end) {
        Line& line = lines.emplace_back(begin, end);
        float pen = 0;
        for (std::size_t i = begin; i < end; ++i) {
            const char32_t code = text.characters[i].code;
            places[i].pen.x = pen;
            pen += places[i].advance;
            if (code != ' ' && code != '\n') line.width = pen;
            if (code != '\n' || i == begin) line.size = std::max(line.size, places[i].size);
        }
    }

    // The air above the first line and below the last may stick out.
    bool Fits(Vec2 room, const TextStyle& style) const {
        const float air = lines.empty() ? 0 : lines.front().size * (style.lineHeight - 1);
        return extent.x <= room.x + slack && extent.y - air <= room.y + slack;
    }
};

}  // namespace

TextLayout::TextLayout(const RichText& text, const TextStyle& style, const Rect& rect) {
    const Vec2 room(rect.Size().x > 0 ? rect.Size().x : unlimited, rect.Size().y > 0 ? rect.Size().y : unlimited);
    Lines broken(text, style, 1, room.x);
    float factor = 1;
    while (factor > std::max(style.shrink, shrinkStep) && (broken.splitsWord || !broken.Fits(room, style))) {
        factor = std::max(style.shrink, factor - shrinkStep);
        broken = Lines(text, style, factor, room.x);
    }
    // A little smaller still, if that takes back letters stranded on the last line; else it stays as it was.
    for (float smaller = factor - shrinkStep;
         broken.StraysLastWord(text) && smaller >= std::max(style.shrink, strayShrink); smaller -= shrinkStep) {
        Lines tried(text, style, smaller, room.x);
        if (!tried.StraysLastWord(text) && !tried.splitsWord && tried.Fits(room, style)) broken = std::move(tried);
    }
    overflows = !broken.Fits(room, style);

    const int align = static_cast<int>(style.align);
    const Vec2 share(align % 3 / 2.0f, 1 - align / 3 / 2.0f);
    bounds.min = rect.min + (rect.Size() - broken.extent) * share;
    bounds.max = bounds.min + broken.extent;

    places = std::move(broken.places);
    float top = bounds.max.y;
    for (const Line& line : broken.lines) {
        // Capitals sit in the middle of their line, which is what looks centred on a button.
        const Vec2 start(bounds.min.x + (broken.extent.x - line.width) * share.x,
                         top - line.size * (style.lineHeight + Font::capHeight) / 2);
        for (std::size_t i = line.begin; i < line.end; ++i) places[i].pen += start;
        top -= line.size * style.lineHeight;
    }
}

Vec2 TextLayout::Measure(const RichText& text, const TextStyle& style, float width) {
    return Lines(text, style, 1, width > 0 ? width : unlimited).extent;
}
