/*
 * Draws sprites and a screen effect with various materials and checks how light, sharing and
 * shader properties change the colours. Renderers share a material until OwnMaterial() gives one
 * its own copy, so a property set through that stays with one sprite, while one set on the asset
 * reaches those that still share it. The tests probe the picture that Draw() leaves with ColorAt,
 * which runs from -1 to 1 each way, or count its pixels.
 */
#include "engine/render/Material.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/ScreenEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "support/DrawingTest.h"

class MaterialTest : public DrawingTest {
protected:
    // Takes bare names and adds the Test and Art/Materials folders; the sprite stands at height 0.
    SpriteRenderer& Show(std::string_view sprite, std::string_view material, float x = 0) {
        return Spawn(fmt::format(R"({{"position": [{}, 0], "SpriteRenderer": {{"sprite": "Test/{}",
                                      "material": "Art/Materials/{}"}}}})",
                                 x, sprite, material))
            .Require<SpriteRenderer>();
    }
};

TEST_F(MaterialTest, LightSparesGlowsAndAllShareOneDrawCall) {
    AddCamera();
    Spawn(R"({"GlobalLight": {"color": "#8080ff"}})");
    Spawn(R"({"position": [-1, 0], "SpriteRenderer": {"sprite": "Test/white"}})");
    Show("white", "night-glow").material->SetColor("_Color", {1, 1, 0, 1});
    Show("blue", "grey-out", 1);
    // Moved to 0, -0.75, where its top overlaps the glowing sprite by a quarter; yellow and added
    // blue make white there.
    Show("blue", "additive", 0.75f).Owner().SetPosition(Vec2(0, -0.75f));
    Draw();
    EXPECT_THAT(ColorAt(-0.8f, 0), IsAbout(0x8080ff));
    EXPECT_THAT(ColorAt(0, 0), IsAbout(0xffff00));
    // Blue counts 0.114 in grey: 0.114 x 255 = 29, which is 1d. Light laid on the finished grey
    // would tint it.
    EXPECT_THAT(ColorAt(0.8f, 0), IsAbout(0x1d1d1d));
    EXPECT_THAT(ColorAt(0, -0.4f), IsAbout(0xffffff));
    EXPECT_EQ(Rendering::LastStats().drawCalls, 1);
}

TEST_F(MaterialTest, LightFallsOnTheBackgroundOfALitCameraOnly) {
    Camera& camera = AddCamera();
    camera.background = Color::Rgb(0xffffff);
    Spawn(R"({"GlobalLight": {"color": "#8080ff"}})");
    Draw();
    EXPECT_THAT(ColorAt(0, 0), IsAbout(0x8080ff));
    camera.lit = false;
    Draw();
    EXPECT_THAT(ColorAt(0, 0), IsAbout(0xffffff));
}

TEST_F(MaterialTest, IsSharedUnlessCopied) {
    AddCamera();
    Show("white", "bar-progress", -0.5f).OwnMaterial().SetFloat("_Progress", 0.25f);
    Show("white", "bar-progress", 0.5f);
    // Set after the sprites came, and it still reaches the second one; the first has its own copy.
    Assets::Get<Material>("Art/Materials/bar-progress").SetFloat("_Progress", 0.75f);
    Draw();
    // The left sprite spans -1 to 0 and is shown up to -0.75, the right one 0 to 1 and up to 0.75;
    // the points lie 0.05 to either side of those ends.
    for (const float x : {-0.8f, 0.7f}) {
        EXPECT_THAT(ColorAt(x, 0), IsAbout(0xffffff));
        EXPECT_THAT(ColorAt(x + 0.1f, 0), IsAbout(0));
    }
}

TEST_F(MaterialTest, ShadersShowAllNothingAndTheRightPart) {
    const struct {
        const char *material, *property, *keyword;
        // The values at which nothing and everything shows; circle-wipe runs the other way, from 1
        // to 0.
        float none, all;
        // Left out for the noise: two equal points skip the check of single pixels below.
        Vec2 shownAtHalf, hiddenAtHalf;
    } cases[] = {
        {"bar-progress", "_Progress", "", 0, 1, {-0.1f, 0}, {0.1f, 0}},
        {"radial-progress", "_Progress", "", 0, 1, {0.1f, -0.3f}, {-0.1f, -0.3f}},
        {"circle-wipe", "_CircleSize", "", 1, 0, {0.4f, 0}, {0.2f, 0.2f}},
        {"split-dissolve", "_SplitValue", "_POSITIONDIRECTION_HORIZONTAL", 0, 1, {-0.2f, 0.3f}, {0.2f, -0.3f}},
        {"split-dissolve", "_SplitValue", "_POSITIONDIRECTION_VERTICAL", 0, 1, {0.3f, -0.2f}, {-0.3f, 0.2f}},
        {"split-dissolve", "_SplitValue", "_SPLITTYPE_NOISE", 0, 1},
    };
    AddCamera();
    for (const auto& shown : cases) {
        SCOPED_TRACE(std::string(shown.material) + shown.keyword);
        SpriteRenderer& renderer = Show("green", shown.material);
        if (*shown.keyword) renderer.OwnMaterial().SetKeyword(shown.keyword);
        const auto greenPixelsAt = [&](float value) {
            renderer.OwnMaterial().SetFloat(shown.property, value);
            Draw();
            return std::ranges::count_if(picture.pixels, [](Bitmap::Pixel pixel) { return pixel.g > 128; });
        };
        EXPECT_EQ(greenPixelsAt(shown.none), 0);
        // The sprite is 100 by 100 pixels in the picture.
        EXPECT_EQ(greenPixelsAt(shown.all), 100 * 100);
        EXPECT_NEAR(greenPixelsAt(0.5f), 5000, 2000);
        // The picture is still the one drawn at 0.5, so this has to follow that count directly.
        if (shown.shownAtHalf != shown.hiddenAtHalf) {
            EXPECT_THAT(ColorAt(shown.shownAtHalf.x, shown.shownAtHalf.y), IsAbout(0x00ff00));
            EXPECT_THAT(ColorAt(shown.hiddenAtHalf.x, shown.hiddenAtHalf.y), IsAbout(0));
        }
        // Otherwise its green would be counted in the next case.
        renderer.SetEnabled(false);
    }
}

TEST_F(MaterialTest, SpeedLinesSurroundTheMiddleWhileSwitchedOn) {
    AddCamera();
    auto& effect = Spawn(R"({"ScreenEffect": {"material": "Art/Materials/speed-lines"}})").Require<ScreenEffect>();
    const auto brightPixels = [&] {
        Draw();
        return std::ranges::count_if(picture.pixels, [](Bitmap::Pixel pixel) { return pixel.r > 64; });
    };
    EXPECT_GT(brightPixels(), 200);
    EXPECT_THAT(ColorAt(0.2f, 0.2f), IsAbout(0));
    effect.SetEnabled(false);
    EXPECT_EQ(brightPixels(), 0);
}

TEST_F(MaterialTest, ABrokenShaderIsReportedOnceAndDrawsPlain) {
    AddContent("Test/broken.glsl", "vec4 Shade(vec4 color) { return nonsense; }");
    AddCamera();
    Spawn(R"({"SpriteRenderer": {"sprite": "Test/red", "material": {"shader": "Test/broken"}}})");
    Draw();
    // A second frame with the same shader must not add a second report.
    Draw();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Test/broken")));
    EXPECT_THAT(ColorAt(0, 0), IsAbout(0xff0000));
}
