/*
 * Joins a text block to the canvas: it retranslates on creation and on each language change, and
 * measures, draws and finds links from the block's parsed text and layout.
 */
#include "engine/canvas/Text.h"

#include "engine/assets/Schema.h"
#include "engine/render/DrawList.h"

namespace {

// How far below the baseline a link can still be hit, as a share of the font size.
constexpr float descent = 0.3f;

}  // namespace

Text::Text() {
    color = defaultColor;
    takesHits = false;
}

void Text::Describe(Schema<Text>& schema) {
    schema.Extends<Graphic>();
    schema.Extends<TextBlock>();
}

void Text::Check(ContentCheck& check) const {
    CheckTerm(check);
}

void Text::OnCreate() {
    Retranslate();
    Localization::OnLanguageChanged.Subscribe(this, &Text::LanguageChanged);
}

Vec2 Text::PreferredSize(float width) const {
    return TextLayout::Measure(Parsed(), *this, width);
}

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) const {
    const Vec2 point = Owner().ToLocal(Vec3(screenPoint, 0));
    // The layout's places and the parsed characters share one index, so a place leads to its
    // character's link.
    const TextLayout& laidOut = LaidOut(Owner().LocalRect());
    for (std::size_t i = 0; i < laidOut.places.size(); ++i) {
        const TextLayout::Place& place = laidOut.places[i];
        // With a size of 20 and the pen at a height of 100, the box runs from 94 to 120.
        const Rect box{place.pen - Vec2(0, descent * place.size), place.pen + Vec2(place.advance, place.size)};
        const int link = Parsed().characters[i].link;
        if (link >= 0 && box.Contains(point)) return Parsed().links[link];
    }
    return std::nullopt;
}

void Text::Draw(DrawList& list, const Paint& paint) const {
    const Rect rect = Owner().LocalRect();
    const Rect& bounds = LaidOut(rect).bounds;
    // The outline reaches beyond the glyph bounds, so they are widened by it before the text is
    // skipped as clipped.
    if (IsClippedAway(list, {bounds.min - outline, bounds.max + outline})) return;
    DrawGlyphs(list, Owner().WorldMatrix(), rect, paint);
}
