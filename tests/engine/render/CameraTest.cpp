/*
 * Places sprites, a cube and cameras in a scene and checks pixels, converted points and visibility
 * callbacks. Draw() fills the picture that ColorAt reads, with 0, 0 in the middle, while Frames()
 * alone is enough for the callbacks. A camera's size is half the height it sees, and the width
 * follows from the shape of its viewport.
 */
#include "engine/render/Camera.h"

#include <filesystem>

#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "support/DrawingTest.h"

using CameraTest = DrawingTest;

TEST_F(CameraTest, DrawsItsLayersClippedToItsViewportAndConvertsPoints) {
    AddCamera().layers = LayerMask::Of(Layer::Named("Default"));
    auto& inset = Spawn(R"({"position": [10, 0],
        "Camera": {"size": 0.5, "depth": 1, "layers": ["Board"], "background": "#0000ff"}})")
                      .Require<Camera>();
    inset.viewport = Rect{{100, 100}, {200, 150}};
    Spawn(R"({"layer": "Board", "SpriteRenderer": {"sprite": "Test/white"}})");
    Spawn(R"({"layer": "Board", "position": [10, 0], "rotation": 45, "SpriteRenderer": {"sprite": "Test/green"}})");
    Spawn(R"({"position": [10, 0], "SpriteRenderer": {"sprite": "Test/red", "sortingOrder": 1}})");
    Draw();
    EXPECT_THAT(ColorAt(-0.1f, -0.1f), IsAbout(0));
    EXPECT_THAT(ColorAt(0.5f, 0.48f), IsAbout(0x00ff00));
    // The turned sprite reaches 0.7 up, but the viewport cuts it off at 0.5.
    EXPECT_THAT(ColorAt(0.5f, 0.52f), IsAbout(0));
    EXPECT_THAT(ColorAt(0.05f, 0.25f), IsAbout(0x0000ff));

    // The viewport is 100 by 50 pixels and shows a height of 1, so a width of 2: world x from 9 to
    // 11 falls on pixels 100 to 200.
    EXPECT_EQ(inset.WorldToScreen({11, 0.5f}), Vec2(200, 150));
    EXPECT_NEAR(inset.ScreenToWorld({100, 125}).x, 9, 1e-5);
    EXPECT_NE(Camera::Main(), &inset);
}

TEST_F(CameraTest, ReportsMovesAndVisibilityWithoutDrawing) {
    Camera& camera = AddCamera();
    auto& sprite = Spawn(R"({"position": [5, 0], "SpriteRenderer": {"sprite": "Test/red"}})").Require<SpriteRenderer>();
    std::string calls;
    camera.OnMoved.Subscribe(&camera, [&] { calls += "moved "; });
    sprite.OnBecameVisible.Subscribe(&camera, [&] { calls += "in "; });
    sprite.OnBecameInvisible.Subscribe(&camera, [&] { calls += "out "; });
    Frames(2);
    camera.size = 5;
    Frames(2);
    sprite.Owner().SetPosition(Vec2(6, 0));
    Frames(2);
    camera.Owner().SetPosition(Vec2(3, 0));
    Frames(2);
    sprite.Owner().SetActive(false);
    // The first frame reports the camera once. Growing the view brings the sprite in without a
    // move, and switching the sprite off sends it out with no frame run.
    EXPECT_EQ(calls, "moved in out moved in out ");
}

TEST_F(CameraTest, ReportsTheVisibilityOfARendererListenedToLongAfterItCame) {
    Camera& camera = AddCamera();
    auto& sprite = Spawn(R"({"SpriteRenderer": {"sprite": "Test/red"}})").Require<SpriteRenderer>();
    Frames(3);
    std::string calls;
    sprite.OnBecameVisible.Subscribe(&camera, [&] { calls += "in "; });
    // The sprite has been in view for three frames; the new listener is still told.
    Frames();
    sprite.OnBecameInvisible.Subscribe(&camera, [&] { calls += "out "; });
    sprite.Owner().SetPosition(Vec2(50, 0));
    Frames();
    EXPECT_EQ(calls, "in out ");
}

TEST_F(CameraTest, CapturesAnUprightPictureWhileDisabledAndReportsAFailedSave) {
    Camera& camera = AddCamera();
    camera.SetEnabled(false);
    Spawn(R"({"SpriteRenderer": {"sprite": "Test/quarters"}})");
    const Bitmap photo = camera.Capture(400, 100)->Read();
    // 100 pixels show a height of 2, so the sprite fills 175 to 225 across and 25 to 75 down.
    EXPECT_EQ(photo.At(180, 30).r, 255);
    EXPECT_EQ(photo.At(180, 70).r, 0);
    EXPECT_EQ(photo.At(170, 30).r, 0);

    const TempFolder folder;
    EXPECT_TRUE(photo.SavePng(folder.Path() + "/photo.png"));
    EXPECT_GT(std::filesystem::file_size(folder.Path() + "/photo.png"), 100u);
    EXPECT_FALSE(photo.SavePng(folder.Path() + "/missing/photo.png"));
    // This file opens but takes no bytes, so the failure shows in writing, not in opening.
    EXPECT_FALSE(photo.SavePng("/dev/full"));
}

TEST_F(CameraTest, SeesTheFacesOfACubeThatAreTurnedToIt) {
    AddCamera();
    Object& die = Spawn(R"({"CubeRenderer": {"shading": 0,
        "faces": ["Test/quarters", "Test/white", "Test/blue", "Test/green", "Test/red", "Test/disc"]}})");
    Draw();
    EXPECT_THAT(ColorAt(0.3f, 0.3f), IsAbout(0x00ff00));
    // Seen head on, the other five faces are turned away or edge on and are not drawn.
    EXPECT_EQ(Rendering::LastStats().quads, 1);
    die.SetLocalRotation({0, 45, 0});
    Draw();
    // Turned by 45 degrees the cube reaches 0.7 to either side and shows two faces.
    EXPECT_THAT(ColorAt(0.6f, -0.3f), IsAbout(0x00ff00));
    EXPECT_THAT(ColorAt(-0.6f, -0.3f), IsAbout(0x0000ff));
    die.SetLocalRotation({-90, 0, 0});
    Draw();
    EXPECT_THAT(ColorAt(0.3f, -0.3f), IsAbout(0xff0000));
}
