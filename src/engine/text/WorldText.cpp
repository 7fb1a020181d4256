/*
 * Draws and measures a text between two scales: the owner's rectangle is in world units, while
 * layout and glyphs work in font units, a hundred to one.
 */
#include "engine/text/WorldText.h"

#include "engine/assets/Schema.h"
#include "engine/render/DrawList.h"

namespace {

constexpr float fontUnits = 100;

}  // namespace

void WorldText::Describe(Schema<WorldText>& schema) {
    schema.Extends<Renderer>();
    schema.Extends<TextBlock>();
    schema.Field("color", &WorldText::color);
}

void WorldText::Check(ContentCheck& check) const {
    CheckTerm(check);
}

void WorldText::OnCreate() {
    Renderer::OnCreate();
    Retranslate();
    // Subscribing reports later language changes only, so the first translation is made by hand
    // above.
    Localization::OnLanguageChanged.Subscribe(this, &WorldText::LanguageChanged);
}

Rect WorldText::RectInFontUnits() const {
    const Rect rect = Owner().LocalRect();
    return {rect.min * fontUnits, rect.max * fontUnits};
}

Rect WorldText::LocalBounds() const {
    const Rect& bounds = LaidOut(RectInFontUnits()).bounds;
    // Returns before the outline is added, which would give an empty text a size of its own.
    if (bounds.IsEmpty()) return {};
    // The outline is still in font units here: a right edge of 195 with an outline of 5 becomes
    // 200 / 100 = 2.
    return {(bounds.min - outline) / fontUnits, (bounds.max + outline) / fontUnits};
}

void WorldText::Draw(DrawList& list) const {
    const Affine transform = Affine(Owner().WorldMatrix()) * Affine::Scaling(Vec2(1 / fontUnits));
    DrawGlyphs(list, transform, RectInFontUnits(), {.color = color, .material = ActiveMaterial()});
}
