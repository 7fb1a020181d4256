#pragma once

#include "engine/canvas/Layout.h"

class Graphic;

// Sizes its object, on the axes it fits, to what a text or an image needs.
class FitContent final : public Layout {
public:
    static void Describe(Schema<FitContent>& schema);

    // By default the graphic on the same object; a bubble names the text inside it.
    Handle<Graphic> source;
    // Above 0: a fitted width stops here, and a text wraps.
    float maxWidth = 0;

private:
    void OnCreate() override;
    void Arrange() override;
    std::uint32_t InputStamp() const override;
};
