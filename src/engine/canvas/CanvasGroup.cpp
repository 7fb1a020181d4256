/*
 * Multiplies the alpha it inherits, so 0.5 inside 0.5 gives 0.25, and can switch input off but not
 * back on.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/assets/Schema.h"

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::alpha);
    schema.Field("takesInput", &CanvasGroup::takesInput);
}

void CanvasGroup::Restyle(CanvasStyle& style) const {
    style.tint.a *= Clamp01(alpha);
    style.takesInput = style.takesInput && takesInput;
}
