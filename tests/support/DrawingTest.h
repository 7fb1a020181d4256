#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"
#include "support/EngineTest.h"

class Camera;

// A black screen of 200 x 200 pixels that shows the world from (-1, -1) to (1, 1), and plain sprites under Test/:
// `white`, `red`, `green` and `blue` (one world unit square, pivot in the middle), `disc`, `quarters` (red, green
// above; blue, white below) and `frame` (green inside a red border of 10).
class DrawingTest : public EngineTest {
protected:
    DrawingTest();
    ~DrawingTest() override;

    // Makes the camera; call it after any AddContent.
    Camera& AddCamera();
    // Draws a frame, for ColorAt.
    void Draw();
    // The colour of a point of that world in the frame drawn last, as 0xrrggbb.
    std::uint32_t ColorAt(float x, float y) const;

    Bitmap picture;
};

// Matches a colour to within rounding.
MATCHER_P(IsAbout, wanted, fmt::format("is about #{:06x}", wanted)) {
    *result_listener << fmt::format("#{:06x}", arg);
    for (const int shift : {0, 8, 16}) {
        if (std::abs(int(arg >> shift & 255) - int(wanted >> shift & 255)) > 3) return false;
    }
    return true;
}
