/*
 * Follows the camera's position and size as the brain takes them from whichever virtual camera is
 * live. The rig holds two such cameras: one follows a target inside a fence, the other starts
 * inactive and takes over when a test activates it.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace {

class CameraBrainTest : public EngineTest {
protected:
    float X() const { return camera.Owner().Position().x; }

    Object& rig = Spawn(R"({"children": [
        {"name": "Eye", "Camera": {}, "CameraBrain": {"blendSeconds": 1, "blendEase": "Linear"}},
        {"name": "Target", "position": [3, 0]},
        {"name": "Fence", "BoxCollider": {"size": [100, 20]}},
        {"name": "Player", "VirtualCamera": {"follow": "Target", "offset": [1, 0], "damping": [1, 0], "size": 4,
                                             "confiner": "Fence"}},
        {"name": "Shot", "active": false, "position": [24, 0], "VirtualCamera": {"size": 8}}]})");
    Camera& camera = *rig.GetInChildren<Camera>();
    Object& target = *rig.Find("Target");
};

TEST_F(CameraBrainTest, StartsOnTheTargetThenFollowsWithDampingInsideTheConfiner) {
    float reported = 0;
    CameraBrain::OnUpdated.Subscribe(&rig, [&] { reported = X(); });
    Frames();
    // The target's 3 plus the offset of 1, reached at once without damping.
    EXPECT_EQ(reported, 4);
    target.SetPosition(Vec2(13, 50));
    Wait(0.5f);
    // The goal is now 14; after half the damping time a tenth of the 10 units is still to go.
    EXPECT_NEAR(X(), 13, 1e-3f);
    // The target is at 50, but the fence is 20 high about 0, so the view's top stops at 10.
    EXPECT_EQ(camera.View().max.y, 10);
    VirtualCamera::Live()->size = 15;
    Frames();
    // A view taller than the fence cannot fit inside it and is centred on it instead.
    EXPECT_EQ(camera.View().Centre().y, 0);
}

TEST_F(CameraBrainTest, BlendsAndTurnsBackWithoutAJump) {
    Frames();
    rig.Find("Shot")->SetActive(true);
    Wait(0.5f);
    // Halfway through a linear blend of one second: between 4 and 24 for x, between 4 and 8 for
    // the size.
    EXPECT_NEAR(X(), 14, 1e-3f);
    EXPECT_NEAR(camera.size, 6, 1e-3f);
    rig.Find("Shot")->SetActive(false);
    Wait(0.5f);
    // The way back is a new blend of a full second from where the camera was, so half of it leads
    // from 14 to 9.
    EXPECT_NEAR(X(), 9, 1e-3f);
    Wait(0.6f);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(camera.size, 4);
}

}  // namespace
