/*
 * Feeds pointer, wheel, touch and key input to the town's cameras and checks the size and centre
 * of the main camera once it has come to rest. CameraTest replaces the authored sizes and confiner
 * with round numbers so that results can be worked out by hand; it does so before Init and then
 * lets a frame pass. The last suite keeps the authored values and checks that they suit various
 * window shapes.
 */
#include "core/camera/VCameraController.h"
#include "core/touch/TouchBehaviour.h"
#include "engine/assets/Assets.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"
#include "world/camera/GameBuilderCameraSettings.h"

namespace {

constexpr Vec2 middle{640, 360};
constexpr float settleSeconds = 2;

// The town's own cameras and input, with sizes that make a world unit 72 pixels.
class CameraTest : public EngineTest, public Tracked {
protected:
    // At size 5 the view is 10 units high, so 720 pixels make 72 pixels a unit. The confiner is 40
    // by 20 units around the origin.
    CameraTest() {
        Screen::Resize(1280, 720);
        settings.StartPosition = {};
        settings.StartOrthographicSize = 5;
        settings.MinOrthographicSize = 3;
        settings.IntroOrthographicSize = 8;
        const Object& cameras = Assets::Get<Template>("Templates/Scenes/Town/Cameras").Instantiate();
        cameras.GetInChildren<PolygonCollider>()->points = {{-20, -10}, {20, -10}, {20, 10}, {-20, 10}};
        Assets::Get<Template>("Templates/Scenes/Input").Instantiate();
        VCameraController::Instance->Init();
        Frames();
    }

    // Frames run between press, move and release so that each is handled on its own, as with a
    // real pointer.
    void Drag(Vec2 from, Vec2 to) {
        Input::SendPointerButton(true, from);
        Frames();
        Input::SendPointerMove(to);
        Frames();
        Input::SendPointerButton(false, to);
        Wait(settleSeconds);
    }

    void Wheel(float notches) {
        Input::SendWheel(notches);
        Wait(settleSeconds);
    }

    static float Size() { return Camera::Main()->size; }
    static float DistanceTo(Vec2 place) { return glm::distance(Camera::Main()->View().Centre(), place); }

    GameBuilderCameraSettings& settings = Assets::Get<GameBuilderCameraSettings>("Database/Settings/Camera_SETTINGS");
};

TEST_F(CameraTest, TheWorldFollowsADragUpToItsEdge) {
    // 144 pixels are 2 units and 72 are 1. The camera moves against the pointer, so the world
    // appears to follow it.
    Drag(middle, middle + Vec2(144, -72));
    EXPECT_LT(DistanceTo({-2, 1}), 0.01f);

    // 680 pixels are about 9.4 units, which would carry the centre from 1 to 10.4. It stops at 5,
    // where the upper edge of the view meets the confiner at 10.
    Drag({640, 700}, {640, 20});
    EXPECT_NEAR(Camera::Main()->View().max.y, 10, 0.01f);
    Drag(middle, middle + Vec2(0, 72));
    EXPECT_LT(DistanceTo({-2, 4}), 0.01f) << "the way back begins at the edge, not beyond it";
}

TEST_F(CameraTest, TheInterfaceBlocksPressesAndTheWheelButNotReleases) {
    Spawn(R"({ "layer": "UI", "Canvas": {}, "children": [ { "name": "Panel", "size": [300, 300], "Image": {} } ] })");
    std::string heard;
    TouchBehaviour::OnTouchDown.Subscribe(this, [&] { heard += "down "; });
    TouchBehaviour::OnTouchUp.Subscribe(this, [&] { heard += "up "; });

    Input::SendPointerMove(middle);
    Wheel(2);
    // The press lands on the panel and is not heard, but the release outside it is; hence the "up"
    // that comes first.
    Drag(middle, {100, 100});
    EXPECT_EQ(Size(), 5);
    EXPECT_EQ(DistanceTo({0, 0}), 0);
    Drag({100, 100}, {100, 100});
    EXPECT_EQ(heard, "up down up ");
}

TEST_F(CameraTest, ZoomingStaysBetweenTheLimitsOfAnyWindow) {
    Wheel(1);
    EXPECT_NEAR(Size(), 4.4f, 0.01f);
    Wheel(50);
    EXPECT_EQ(Size(), 3);
    Input::SendKey(Key::A, true);
    Wait(settleSeconds);
    Input::SendKey(Key::A, false);
    // The confiner sets the upper limit: half its height is 10, while its width would allow 11.25
    // at 16:9.
    EXPECT_EQ(Size(), 10);

    Screen::Resize(2000, 800);
    Frames();
    // At 2000 by 800 the width decides: 40 / (2 * 2.5) = 8. The size shrinks without any input.
    EXPECT_EQ(Size(), 8);
}

TEST_F(CameraTest, APinchZoomsAndEndsTheDrag) {
    Input::SendTouch(1, true, {500, 360});
    Frames();
    Input::SendTouch(2, true, {800, 360});
    Frames();
    // The fingers close from 300 to 240 pixels apart, which zooms out from 5 to 6.
    Input::SendTouch(1, true, {560, 360});
    Frames();
    EXPECT_NEAR(Size(), 6, 0.01f);

    Input::SendTouch(2, false, {800, 360});
    Frames();
    // The finger left over must not take up the drag again, however far it moves.
    Input::SendTouch(1, true, {100, 100});
    Wait(settleSeconds);
    EXPECT_NEAR(Size(), 6, 0.01f);
    EXPECT_EQ(DistanceTo({0, 0}), 0);
}

TEST_F(CameraTest, ThePlayerTakesOverWhereAShotEnded) {
    Object& subject = Spawn(R"({ "position": [6, 2] })");
    settings.Follow(CameraId::block, subject, {0, 1, 0}, 2);
    Wait(settleSeconds);
    EXPECT_LT(DistanceTo({6, 3}), 0.01f);
    // A shot may go below the minimum of 3 that holds for the player's zoom.
    EXPECT_EQ(Size(), 2);

    // OutBack runs past its end value before settling, so the size has to be held at 4 in each
    // frame, not just at the end.
    settings.ZoomAnimationCurve = Curve::Between(0, 1, Ease::OutBack);
    settings.Zoom(4);
    for (int frame = 0; frame < 70; ++frame) {
        Frames();
        ASSERT_LE(Size(), 4);
    }
    settings.ActiveCamera(CameraId::player);
    Wait(settleSeconds);
    EXPECT_EQ(VirtualCamera::Live()->Owner().Name(), "PlayerCamera");
    EXPECT_LT(DistanceTo({6, 3}), 0.01f);
    EXPECT_EQ(Size(), 4);
}

TEST_F(CameraTest, TheIntroZoomHandsOverToThePlayersCameraAndCallsBackOnce) {
    int calls = 0;
    VCameraController::Instance->MainZoom([&] { ++calls; });
    Wait(settings.IntroZoomTime / 2);
    // Halfway between the intro size 8 and the start size 5.
    EXPECT_NEAR(Size(), 6.5f, 0.05f);
    EXPECT_EQ(calls, 0);
    Wait(settings.IntroZoomTime);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Size(), 5);
    EXPECT_EQ(VirtualCamera::Live()->Owner().Name(), "PlayerCamera");
}

TEST_F(CameraTest, APictureFadesWithTheSideOfTheThreshold) {
    const Object& clouds = Spawn(R"({ "SpriteRenderer": {},
        "AlphaZoomMoveBehaviour": { "animationCurve": [0, 1], "spriteRenderer": ".", "alphaRange": 0.5 } })");
    // A reference, so the checks below read the current colour.
    const Color& color = clouds.Require<SpriteRenderer>().color;
    Wheel(-4);
    EXPECT_EQ(color.a, 0);
    Wheel(-1);
    EXPECT_EQ(color.a, 1);
}

}  // namespace

// The authored town, not the test's: its confiner leaves room to look around at every window shape from 4:3 to 21:9,
// even from where the intro zoom begins.
using TownCameraTest = EngineTest;

TEST_F(TownCameraTest, TheConfinerIsLargerThanTheViewAtEveryWindowShape) {
    const auto& settings = Assets::Get<GameBuilderCameraSettings>("Database/Settings/Camera_SETTINGS");
    ASSERT_GT(settings.MinOrthographicSize, 0);
    ASSERT_LT(settings.MinOrthographicSize, settings.StartOrthographicSize);
    for (const Vec2& window : {Vec2(1024, 768), Vec2(1280, 720), Vec2(2560, 1080)}) {
        Screen::Resize(static_cast<int>(window.x), static_cast<int>(window.y));
        Object& cameras = Assets::Get<Template>("Templates/Scenes/Town/Cameras").Instantiate();
        VCameraController& controller = *VCameraController::Instance;
        controller.Init();
        EXPECT_EQ(controller.InitOrthographicSize(), settings.StartOrthographicSize) << window.x;
        EXPECT_GT(controller.LargestSize(), settings.IntroOrthographicSize) << window.x;
        const Vec2 confiner = cameras.GetInChildren<PolygonCollider>()->Bounds().Size();
        // A view is twice its size high, and that times width / height wide: size 5 at 1024 by 768
        // shows 10 by 13.3 units.
        EXPECT_GT(confiner.x, 2 * settings.IntroOrthographicSize * window.x / window.y) << window.x;
        EXPECT_GT(confiner.y, 2 * settings.IntroOrthographicSize) << window.x;
        // Each round builds its own cameras, so the old ones are removed, with a frame to take
        // effect, before the next are made.
        cameras.Destroy();
        Frames();
    }
}
