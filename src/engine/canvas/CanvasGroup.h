#pragma once

#include "engine/canvas/CanvasElement.h"

// Fades its object and everything below it as one.
class CanvasGroup final : public CanvasElement {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    void Restyle(CanvasStyle& style) const override;

    float alpha = 1;
    // When off, the pointer goes through to whatever lies behind. The alpha has no say in this.
    bool takesInput = true;
};
