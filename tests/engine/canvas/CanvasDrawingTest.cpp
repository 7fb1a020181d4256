/*
 * Draws canvases into a small picture and checks the pixels, either by colour at chosen points or
 * by counting the lit ones in a range of columns. Each test spawns its canvas through Screen, then
 * runs Frames before Draw so that the picture shows the latest changes. Text is judged by
 * comparing counts between two drawings, which avoids depending on the exact shapes of the
 * letters.
 */
#include "engine/canvas/Text.h"
#include "support/DrawingTest.h"

namespace {

// On a square screen of 200 pixels the canvas is 1920 canvas pixels square, and ColorAt takes shares of the screen
// from -1 to 1.
class CanvasDrawingTest : public DrawingTest {
protected:
    Object& Screen(std::string_view children) {
        // The canvas needs a camera in the scene to be drawn, so no test has to add one itself.
        AddCamera();
        return Spawn(fmt::format(R"({{ "Canvas": {{}}, "children": [ {} ] }})", children));
    }
    // The lit pixels of the picture in a column range, from 0 to 1.
    int LitBetween(float from, float to) const {
        int lit = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = static_cast<int>(from * picture.width); x < static_cast<int>(to * picture.width); ++x) {
                const Bitmap::Pixel pixel = picture.At(x, y);
                // Adds one when the channels together exceed 100, so that the black ground and the
                // faintest edges of letters do not count.
                lit += pixel.r + pixel.g + pixel.b > 100;
            }
        }
        return lit;
    }
};

TEST_F(CanvasDrawingTest, SlicedImagesKeepTheirBordersAndFilledOnesShowTheirShare) {
    Screen(R"(
        { "name": "Frame", "anchor": [0, 0.5, 1, 1], "Image": { "sprite": "Test/frame", "fit": "Sliced", "detailScale": 10 } },
        { "name": "Bar", "anchor": [0, 0, 0.5, 0.5], "Image": { "sprite": "Test/white", "fit": "Stretch", "fillAmount": 0.5 } },
        { "name": "Dial", "anchor": [0.5, 0, 1, 0.5],
          "Image": { "sprite": "Test/white", "fit": "Stretch", "fill": "Clockwise", "fillAmount": 0.25 } })");
    Frames();
    Draw();
    // The frame covers the upper half of the screen. This point lies 3 pixels in from the left,
    // the next one 20 pixels in.
    EXPECT_THAT(ColorAt(-0.97f, 0.5f), IsAbout(0xff0000)) << "the border, at its own width";
    EXPECT_THAT(ColorAt(-0.8f, 0.5f), IsAbout(0x00ff00));
    EXPECT_THAT(ColorAt(0, 0.97f), IsAbout(0xff0000));
    EXPECT_THAT(ColorAt(0.97f, 0.75f), IsAbout(0xff0000));

    // The bar's area runs from -1 to 0 across, so half of it ends at -0.5, between these two
    // points.
    EXPECT_THAT(ColorAt(-0.75f, -0.5f), IsAbout(0xffffff));
    EXPECT_THAT(ColorAt(-0.25f, -0.5f), IsAbout(0x000000)) << "rightward, half of it";

    // The dial is centred on (0.5, -0.5), so its first quarter is the upper right one. The next
    // two points lie in the upper left and lower right quarters.
    EXPECT_THAT(ColorAt(0.75f, -0.25f), IsAbout(0xffffff)) << "clockwise from the top, a quarter";
    EXPECT_THAT(ColorAt(0.25f, -0.25f), IsAbout(0x000000));
    EXPECT_THAT(ColorAt(0.75f, -0.75f), IsAbout(0x000000));
}

TEST_F(CanvasDrawingTest, KoreanIsDrawnAndOnlyTheVisibleCharactersShow) {
    Object& canvas = Screen(R"({ "name": "Word", "anchor": "fill",
        "Text": { "text": "안녕", "size": 800, "color": "#ffffff" } })");
    Text& text = canvas.Find("Word")->Require<Text>();
    Frames();
    Draw();
    // The two syllables are centred on the screen, so each half holds one of them.
    const int left = LitBetween(0, 0.5f), right = LitBetween(0.5f, 1);
    EXPECT_GT(left, 1000);
    EXPECT_GT(right, 1000);

    text.visibleCharacters = 1;
    Frames();
    Draw();
    // An equal count means the first syllable did not move to the centre when the second was
    // hidden.
    EXPECT_EQ(LitBetween(0, 0.5f), left) << "in its final place";
    EXPECT_EQ(LitBetween(0.5f, 1), 0);

    text.visibleCharacters = 0;
    Frames();
    Draw();
    EXPECT_EQ(LitBetween(0, 1), 0);
}

TEST_F(CanvasDrawingTest, ALinkIsUnderlinedUpToItsLastLetterOnEachLine) {
    Object& canvas = Screen(R"({ "name": "Words", "anchor": "fill",
        "Text": { "size": 500, "align": "TopLeft", "color": "#ffffff" } })");
    Text& text = canvas.Find("Words")->Require<Text>();
    // The space before the line break is inside the link here, so an underline that followed the
    // link's full range would be longer.
    text.SetText("<link=\"a\">ab \ncd</link>");
    Frames();
    Draw();
    const int whole = LitBetween(0, 1);
    // The same words with the space at the end of the line left out of the link.
    text.SetText("<link=\"a\">ab</link> \n<link=\"a\">cd</link>");
    Frames();
    Draw();
    // Without this, two blank pictures would also pass the comparison.
    EXPECT_GT(whole, 1000);
    EXPECT_EQ(LitBetween(0, 1), whole) << "no line under the space where the line breaks";
}

}  // namespace
