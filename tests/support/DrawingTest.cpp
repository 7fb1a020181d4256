/*
 * Prepares a small square screen and simple vector sprites, so that a drawing test can name a
 * world point and compare its colour. AddCamera comes first, then Draw, which stores the
 * screenshot that ColorAt reads.
 */
#include "support/DrawingTest.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"

namespace {

constexpr int screenSide = 200;

std::string Svg(std::string_view shapes, std::string_view attributes = "") {
    // The view box puts the origin in the middle, so a full square starts at -50, -50.
    return fmt::format(R"(<svg width="100" height="100" viewBox="-50 -50 100 100" {}>{}</svg>)", attributes, shapes);
}

std::string Square(int x, int y, int side, std::string_view fill) {
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>)", x, y, side, side, fill);
}

}  // namespace

DrawingTest::DrawingTest() {
    Screen::Resize(screenSide, screenSide);
    AddContent("Test/white.svg", Svg(Square(-50, -50, 100, "#fff")));
    AddContent("Test/red.svg", Svg(Square(-50, -50, 100, "#f00")));
    AddContent("Test/green.svg", Svg(Square(-50, -50, 100, "#0f0")));
    AddContent("Test/blue.svg", Svg(Square(-50, -50, 100, "#00f")));
    AddContent("Test/disc.svg", Svg(R"(<circle r="40" fill="#fff"/>)"));
    AddContent("Test/quarters.svg", Svg(Square(-50, -50, 50, "#f00") + Square(0, -50, 50, "#0f0") +
                                        Square(-50, 0, 50, "#00f") + Square(0, 0, 50, "#fff")));
    AddContent("Test/frame.svg",
               Svg(Square(-50, -50, 100, "#f00") + Square(-40, -40, 80, "#0f0"), R"(data-slice="10 10 10 10")"));
}

DrawingTest::~DrawingTest() {
    // The screen is shared by the whole test program, so its size is put back.
    Screen::Resize(Screen::defaultWidth, Screen::defaultHeight);
}

Camera& DrawingTest::AddCamera() {
    return Spawn(R"({"Camera": {"size": 1}})").Require<Camera>();
}

void DrawingTest::Draw() {
    picture = Rendering::Screenshot();
}

std::uint32_t DrawingTest::ColorAt(float x, float y) const {
    const Bitmap::Pixel pixel =
        picture.At(static_cast<int>((1 + x) / 2 * picture.width), static_cast<int>((1 - y) / 2 * picture.height));
    return pixel.r << 16 | pixel.g << 8 | pixel.b;
}
