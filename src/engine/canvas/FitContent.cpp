/*
 * Sizes an object around a graphic. The graphic's stamp tells Layout when to arrange again.
 */
#include "engine/canvas/FitContent.h"

#include "engine/assets/Schema.h"
#include "engine/canvas/Graphic.h"

void FitContent::Describe(Schema<FitContent>& schema) {
    schema.Extends<Layout>();
    schema.Field("source", &FitContent::source);
    schema.Field("maxWidth", &FitContent::maxWidth);
}

void FitContent::OnCreate() {
    if (!source) source = Owner().Get<Graphic>();
}

std::uint32_t FitContent::InputStamp() const {
    return source ? source->ContentStamp() : 0;
}

void FitContent::Arrange() {
    if (!source) return;
    const float margins = padding.Total().x;
    float width = Owner().Size().x - margins;
    // Width comes first, as a text's height depends on it. With maxWidth 300 and margins of 20 the
    // graphic gets at most 280, and FitAround adds the 20 back.
    if (fitWidth) width = source->PreferredSize(maxWidth > 0 ? maxWidth - margins : Graphic::anyWidth).x;
    FitAround({width, source->PreferredSize(width).y});
}
