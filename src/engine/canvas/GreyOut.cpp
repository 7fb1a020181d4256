/*
 * Raises the style's grey, never lowers it: 0.8 stays 0.8 under a factor of 0.5.
 */
#include "engine/canvas/GreyOut.h"

#include "engine/assets/Schema.h"

void GreyOut::Describe(Schema<GreyOut>& schema) {
    schema.Field("factor", &GreyOut::factor);
}

void GreyOut::Restyle(CanvasStyle& style) const {
    style.grey = std::max(style.grey, Clamp01(factor));
}
