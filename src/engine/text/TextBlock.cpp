/*
 * Holds a text, given directly or through a term, and draws it. The text is parsed and laid out
 * only when asked for, and each result is kept with the inputs it was made from. Drawing goes
 * through LaidOut, which goes through Parsed, so places and characters share their indices.
 * Outlines, letters and link underlines are then added to the draw list as rectangles.
 */
#include "engine/text/TextBlock.h"

#include "engine/assets/Schema.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/text/Font.h"

namespace {

// Below the baseline, as shares of the font size.
constexpr float underlineTop = 0.12f;
constexpr float underlineBottom = 0.18f;

}  // namespace

void TextBlock::Describe(Schema<TextBlock>& schema) {
    schema.Field("text", &TextBlock::text);
    schema.Field("term", &TextBlock::term);
    schema.Field("size", &TextBlock::size);
    schema.Field("align", &TextBlock::align);
    schema.Field("wrap", &TextBlock::wrap);
    schema.Field("shrink", &TextBlock::shrink);
    schema.Field("lineHeight", &TextBlock::lineHeight);
    schema.Field("outline", &TextBlock::outline);
    schema.Field("outlineColor", &TextBlock::outlineColor);
    schema.Field("visibleCharacters", &TextBlock::visibleCharacters);
}

void TextBlock::SetText(std::string markup) {
    // Without a term, Retranslate leaves this text alone when the language changes.
    term.clear();
    Show(std::move(markup));
}

void TextBlock::SetTerm(std::string newTerm, Placeholders newPlaceholders) {
    term = std::move(newTerm);
    // Kept so that Retranslate can fill them into the new language's text.
    placeholders = std::move(newPlaceholders);
    Show(Localization::Translate(term, placeholders));
}

void TextBlock::Retranslate() {
    if (!term.empty()) Show(Localization::Translate(term, placeholders));
}

void TextBlock::Show(std::string markup) {
    // The same text again does not count as a change, so TextChanged is not called.
    if (markup == text) return;
    text = std::move(markup);
    TextChanged();
}

const RichText& TextBlock::Parsed() const {
    if (parsedText != text) {
        parsedText = text;
        parsed = RichText(text);
        // Needed because LaidOut compares only style and rectangle, which may both be the same for
        // a new text.
        isLaidOut = false;
    }
    return parsed;
}

const TextLayout& TextBlock::LaidOut(const Rect& rect) const {
    const RichText& rich = Parsed();
    // Only the TextStyle part is compared, so a change of outline, colour or visible characters
    // causes no new layout.
    const TextStyle& style = *this;
    if (!isLaidOut || laidOutStyle != style || laidOutRect != rect) {
        layout = TextLayout(rich, style, rect);
        laidOutStyle = style;
        laidOutRect = rect;
        isLaidOut = true;
    }
    return layout;
}

void TextBlock::DrawGlyphs(DrawList& list, const Affine& transform, const Rect& rect, const Paint& paint) const {
    const std::vector<TextLayout::Place>& places = LaidOut(rect).places;
    // A negative number becomes the largest size, so the minimum is all the places; 5 of 12 gives
    // 5. The layout itself covers the whole text, which keeps letters still as more of them
    // appear.
    const std::size_t count =
        std::min<std::size_t>(places.size(), visibleCharacters < 0 ? SIZE_MAX : visibleCharacters);
    const float pixelsPerUnit = list.PixelsPerUnit(transform);

    const auto inked = [&](Color color) {
        // The paint's alpha fades the colour's own: 0.5 under a paint of 0.8 gives 0.4.
        return Paint{color.WithAlpha(color.a * paint.color.a), paint.grey, paint.material};
    };
    const auto add = [&](std::size_t i, float outlineShare, const Paint& ink) {
        if (parsed.characters[i].code <= ' ') return;
        const TextLayout::Place& place = places[i];
        // The picture is chosen by its size in screen pixels, but placed by multiplying its box, a
        // share of the font size, by the size in the text's units.
        const Font::Glyph glyph = Font::Picture(parsed.characters[i].code, place.size * pixelsPerUnit, outlineShare);
        if (!glyph.region) return;
        list.AddRect(glyph.region, transform,
                     {place.pen + glyph.box.min * place.size, place.pen + glyph.box.max * place.size}, ink);
    };

    // All outlines first, or one letter's would cut into its neighbour.
    for (std::size_t i = 0; outline > 0 && i < count; ++i) add(i, outline / size, inked(outlineColor));
    for (std::size_t i = 0; i < count; ++i) {
        const RichText::Character& character = parsed.characters[i];
        // A colour tag replaces the paint's colour; without one the paint is used as it is.
        const Paint ink = character.color ? inked(*character.color) : paint;
        add(i, 0, ink);
        if (character.link < 0) continue;
        const TextLayout::Place& place = places[i];
        // A space is underlined only between two words of the link on one line, not where the line breaks.
        if (character.code == ' ' && (i + 1 >= count || parsed.characters[i + 1].link != character.link ||
                                      parsed.characters[i + 1].code <= ' ' || places[i + 1].pen.y != place.pen.y)) {
            continue;
        }
        // At size 50 the line runs from 6 to 9 units below the baseline. It is as wide as the
        // advance, so the pieces under neighbouring letters join up.
        list.AddRect(Atlas::White(), transform,
                     {place.pen - Vec2(0, underlineBottom * place.size),
                      place.pen + Vec2(place.advance, -underlineTop * place.size)},
                     ink);
    }
}
