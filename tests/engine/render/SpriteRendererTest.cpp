/*
 * Draws sprites made from small SVG texts and probes single pixels to check placement, flipping,
 * slicing, tiling and sharpness. Other tests watch the renderer's statistics while many large
 * pictures compete for texture space. The last one follows a resolver, which picks a sprite by
 * category and label from the library above it and hands it to the renderer or image beside it.
 * Content has to be added before the sprite that names it is spawned or fetched.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteResolver.h"
#include "engine/render/SpriteSet.h"
#include "support/DrawingTest.h"

using SpriteRendererTest = DrawingTest;

TEST_F(SpriteRendererTest, StandsUprightOnItsPivotAndFlipsAboutIt) {
    // The view box starts at y = -80, which puts the drawing's origin at its bottom left corner.
    // At 100 drawing units to one world unit the post stands 0.6 wide and 0.8 high, red above
    // blue.
    AddContent("Test/post.svg", R"(<svg width="60" height="80" viewBox="0 -80 60 80">
        <rect y="-80" width="60" height="40" fill="#f00"/><rect y="-40" width="60" height="40" fill="#00f"/></svg>)");
    AddCamera();
    auto& post = Spawn(R"({"SpriteRenderer": {"sprite": "Test/post"}})").Require<SpriteRenderer>();
    Draw();
    EXPECT_THAT(ColorAt(0.58f, 0.78f), IsAbout(0xff0000));
    EXPECT_THAT(ColorAt(0.02f, 0.02f), IsAbout(0x0000ff));
    EXPECT_THAT(ColorAt(-0.02f, 0.4f), IsAbout(0));

    post.flipX = true;
    post.color.a = 0.5f;
    Draw();
    // Flipping mirrors the post to x from -0.6 to 0, and half alpha over black halves the red,
    // 0xff to 0x80.
    EXPECT_THAT(ColorAt(-0.5f, 0.7f), IsAbout(0x800000));
    EXPECT_FLOAT_EQ(post.Bounds().min.x, -0.6f);
}

TEST_F(SpriteRendererTest, SlicesKeepTheirBorderAndTilesRepeatWithoutSeams) {
    AddCamera();
    Spawn(R"({"position": [0, 0.5], "SpriteRenderer": {"sprite": "Test/frame", "fit": "Sliced", "size": [2, 0.5]}})");
    Spawn(R"({"position": [0, -0.5], "scale": 0.5,
              "SpriteRenderer": {"sprite": "Test/quarters", "fit": "Tiled", "size": [4, 1], "tileOffset": [0.5, 0]}})");
    Draw();
    // The frame spans x from -1 to 1, so these two points lie 0.07 and 0.14 inside its left edge.
    // The border ends between them, and stretching must not widen it.
    EXPECT_THAT(ColorAt(-0.93f, 0.5f), IsAbout(0xff0000));
    EXPECT_THAT(ColorAt(-0.86f, 0.5f), IsAbout(0x00ff00));
    EXPECT_THAT(ColorAt(0, 0.67f), IsAbout(0xff0000));
    EXPECT_THAT(ColorAt(-0.9f, -0.4f), IsAbout(0x00ff00));
    EXPECT_THAT(ColorAt(0.9f, -0.4f), IsAbout(0xff0000));
    // The mask keeps the blue channel, which is full across the lower half of the strip. About 200
    // points are read along it, and a gap between two tiles would show as a darker one.
    for (float x = -0.995f; x < 1; x += 0.01f) EXPECT_GT(ColorAt(x, -0.6f) & 255, 250u) << x;
}

TEST_F(SpriteRendererTest, IsSharpAtEveryZoomAndNeverMissingOnTheWay) {
    Camera& camera = AddCamera();
    // The disc's right edge lands on x = 0, the middle of the view, so it stays in sight at every
    // camera size.
    Spawn(R"({"position": [-0.4, 0], "SpriteRenderer": {"sprite": "Test/disc"}})");
    for (const float size : {4.0f, 1.0f, 0.5f, 0.2f}) {
        camera.size = size;
        // The first draw after a zoom must already contain the sprite, even if a raster for the
        // new size is still to come.
        Rendering::DrawOffscreen();
        EXPECT_EQ(Rendering::LastStats().quads, 1);
        Draw();
        EXPECT_THAT(ColorAt(-0.015f, 0), IsAbout(0xffffff)) << size;
        EXPECT_THAT(ColorAt(0.015f, 0), IsAbout(0)) << size;
    }
}

TEST_F(SpriteRendererTest, OldRastersMakeRoomForNewOnes) {
    constexpr int count = 40;
    for (int i = 0; i < count; ++i) {
        const int side = i % 2 ? 900 : 1100;  // Within an atlas page, and beyond.
        // The raw string needs its own delimiter because the fill ends in a parenthesis and a
        // quote, which would close a plain one. The red value i * 6 tells the pictures apart and
        // reaches 234 at most, so it fits in a byte.
        AddContent(
            fmt::format("Test/big-{}.svg", i),
            fmt::format(R"svg(<svg viewBox="0 0 {0} {0}"><rect width="50" height="50" fill="rgb({1},0,0)"/></svg>)svg",
                        side, i * 6));
    }
    AddCamera();
    auto& renderer = Spawn(R"({"SpriteRenderer": {}})").Require<SpriteRenderer>();
    // The two extra rounds come back to pictures 0 and 1 after the others were drawn, so a raster
    // that had to make room must be made again correctly.
    for (int i = 0; i < count + 2; ++i) {
        renderer.sprite = &Assets::Get<Sprite>(fmt::format("Test/big-{}", i % count));
        Draw();
        // The square covers 0.5 by 0.5 below the origin: the first point is inside it, the second
        // outside. For i = 41 the expected colour is 1 * 6 << 16, or 0x060000.
        ASSERT_THAT(ColorAt(0.2f, -0.2f), IsAbout(i % count * 6 << 16));
        ASSERT_THAT(ColorAt(0.7f, -0.7f), IsAbout(0));
    }
    EXPECT_LE(Rendering::LastStats().textureBytes, 48u << 20);
}

TEST_F(SpriteRendererTest, AFrameLargerThanTheAtlasGrowsItAndKeepsWhatItHeld) {
    constexpr int count = 10;
    for (int i = 0; i < count; ++i) {
        AddContent(fmt::format("Test/big-{}.svg", i),
                   R"(<svg viewBox="0 0 900 900"><rect width="10" height="10" fill="#0f0"/></svg>)");
    }
    AddCamera();
    for (int i = 0; i < count; ++i) {
        // Each picture is 9 units wide but transparent outside a square of 0.1, so neighbours 0.2
        // apart do not hide one another. Drawing after every spawn makes the need for space grow
        // step by step.
        Spawn(fmt::format(R"({{"position": [{}, 0], "SpriteRenderer": {{"sprite": "Test/big-{}"}}}})", i * 0.2 - 1, i));
        Draw();
    }
    for (int i = 0; i < count; ++i) EXPECT_THAT(ColorAt(i * 0.2f - 0.95f, -0.05f), IsAbout(0x00ff00)) << i;
    // One draw call for ten sprites means that they share one texture.
    EXPECT_EQ(Rendering::LastStats().drawCalls, 1);
    Rendering::Shutdown();
}

TEST(SpriteTest, RefusesDrawingsItCannotMeasure) {
    // In turn: no SVG, no view box, zero width, too few numbers, and slice borders of 3 + 3 in a
    // drawing of 5.
    for (const char* svg : {"hello", "<svg width=\"4\">", "<svg viewBox=\"0 0 0 5\">", "<svg viewBox=\"0 0 5\">",
                            "<svg viewBox=\"0 0 5 5\" data-slice=\"3 0 3 0\">"}) {
        EXPECT_THROW(Sprite{svg}, std::runtime_error) << svg;
    }
}

TEST_F(SpriteRendererTest, ResolversFollowTheirLibraryThroughIncludedSets) {
    AddContent("Test/base.json", R"({"class": "SpriteSet",
        "sprites": {"Left": {"10": "Test/red", "2": "Test/red"}, "Hat": {"Front": "Test/disc"}}})");
    AddContent("Test/look.json", R"({"class": "SpriteSet",
        "include": ["Test/base", {"sprites": {"Left": {"2": "Test/green"}}}], "sprites": {"Left": {"1": "Test/blue"}}})");
    auto& look = Assets::Get<SpriteSet>("Test/look");
    // Labels that are numbers sort by value, so "10" follows "2". The set's own sprites join those
    // it includes.
    EXPECT_THAT(look.Labels("Left"), testing::ElementsAre("1", "2", "10"));

    Object& figure = Spawn(R"({"children": [{"name": "Body", "SpriteRenderer": {"sprite": "Test/white"},
                                             "SpriteResolver": {"category": "Left", "label": "2"}}]})");
    const auto& body = figure.Find("Body")->Require<SpriteRenderer>();
    EXPECT_EQ(body.sprite->Name(), "white");
    auto& library = figure.Add<SpriteLibrary>(&look);
    // The later include replaces the red "2" of the base with green, and adding the library
    // updates the sprite at once, without a frame.
    EXPECT_EQ(body.sprite->Name(), "green");
    library.SetSpriteSet(&Assets::Get<SpriteSet>("Test/base"));
    EXPECT_EQ(body.sprite->Name(), "red");
    body.Owner().Require<SpriteResolver>().SetLabel("1");
    // The base set has no label "1", so the sprite is cleared and the previous one does not
    // linger.
    EXPECT_EQ(body.sprite, nullptr);

    // A figure on the canvas takes its frames the same way, into its picture.
    Object& portrait = Spawn(R"({"layer": "UI", "children": [{"name": "Face", "size": [10, 10],
        "Image": {"sprite": "Test/white"}, "SpriteResolver": {"category": "Left", "label": "2"}}]})");
    portrait.Add<SpriteLibrary>(&look);
    EXPECT_EQ(portrait.Find("Face")->Require<Image>().GetSprite()->Name(), "green");
}
