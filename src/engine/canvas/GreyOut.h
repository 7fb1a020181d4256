#pragma once

#include "engine/canvas/CanvasElement.h"

// Drains the colour from its object and everything below it.
class GreyOut final : public CanvasElement {
public:
    static void Describe(Schema<GreyOut>& schema);

    void Restyle(CanvasStyle& style) const override;

    // From 0 (full colour) to 1 (grey).
    float factor = 0;
};
