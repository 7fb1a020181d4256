#pragma once

#include "engine/canvas/CanvasElement.h"

// Clips the picture and the hits of its object and everything below it to the upright box around its rectangle.
class Mask final : public CanvasElement {
public:
    void Restyle(CanvasStyle& style) const override;
};
