/*
 * Spawns colliders and bodies and checks what queries at a point or along a line find, what
 * triggers report and how a force moves a body. Queries made straight after spawning or switching
 * off already see the change. Movement and OnEnter need time to pass through Wait or Frames,
 * whereas OnExit comes at once when an object is switched off.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineTest.h"

namespace {

using PhysicsTest = EngineTest;

Collider* ColliderOf(const Object& object) {
    return object.Get<Collider>();
}

TEST_F(PhysicsTest, ShapesFollowTheirObjects) {
    Object& box = Spawn(R"({"position": [10, 0], "rotation": 90, "scale": 2,
                            "BoxCollider": {"offset": [1, 0], "size": [2, 1]}})");
    Object& hook = Spawn(R"({"PolygonCollider": {"points": [[0, 0], [4, 0], [4, 1], [1, 1], [1, 4], [0, 4]]}})");
    // Scale and turn put the box's centre at 10, 2 and make it 2 wide and 4 high: x from 9 to 11,
    // y from 0 to 4.
    EXPECT_EQ(Physics::At({10.9f, 3.9f}), ColliderOf(box));
    EXPECT_EQ(Physics::At({11.1f, 1}), nullptr);
    EXPECT_EQ(Physics::At({0.5f, 3}), ColliderOf(hook));
    // Inside the bounds of the hook but outside its arms.
    EXPECT_EQ(Physics::At({2, 2}), nullptr);

    const auto hit = Physics::Cast({20, 2}, {-5, 2});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, ColliderOf(box));
    EXPECT_NEAR(hit->distance, 9, 1e-4f);
    EXPECT_FALSE(Physics::Cast({2, 2}, {8, 2}));

    hook.SetActive(false);
    EXPECT_EQ(Physics::At({0.5f, 3}), nullptr);
    EXPECT_EQ(ColliderOf(hook)->Bounds(), (Rect{{0, 0}, {4, 4}}));
}

TEST_F(PhysicsTest, WhatIsDrawnInFrontIsHitFirst) {
    Object& low = Spawn(R"({"position": [0, -0.2], "BoxCollider": {}})");
    Object& flying = Spawn(R"({"position": [0, 0.3], "BoxCollider": {}, "SortingGroup": {"sortingOrder": 1}})");
    Object& high = Spawn(R"({"position": [0, 0.2], "BoxCollider": {}})");
    // The sorting order comes first, then the lower y.
    EXPECT_THAT(Physics::AllAt({}), testing::ElementsAre(ColliderOf(flying), ColliderOf(low), ColliderOf(high)));
    high.SetLayer({3});
    EXPECT_EQ(Physics::At({}, LayerMask::Of({3})), ColliderOf(high));
}

TEST_F(PhysicsTest, ATriggerNoticesBodiesComingAndGoing) {
    Object& tile = Spawn(R"({"BoxCollider": {"isTrigger": true}})");
    Spawn(R"({"BoxCollider": {}})");
    Object& pawn = Spawn(R"({"position": [-2, 0], "Body": {"velocity": [2, 0]}, "BoxCollider": {}})");
    std::string notes;
    ColliderOf(tile)->OnEnter.Subscribe(&tile, [&] { notes += '+'; });
    ColliderOf(tile)->OnExit.Subscribe(&tile, [&] { notes += '-'; });
    Wait(1);
    // The box without a Body overlaps from the start and makes no note.
    EXPECT_EQ(notes, "+");
    pawn.SetActive(false);
    EXPECT_EQ(notes, "+-");
    pawn.SetActive(true);
    Wait(1);
    // From about 0 at speed 2 it is clear of the tile at x = 1, after half a second.
    EXPECT_EQ(notes, "+-+-");
    pawn.SetPosition(Vec2(0));
    Frames(2);
    pawn.Destroy();
    Frames();
    EXPECT_EQ(notes, "+-+-+-");
}

TEST_F(PhysicsTest, AForceAcceleratesByMass) {
    struct Thruster final : Component {
        void PhysicsUpdate() override { Owner().Require<Body>().AddForce({0, 10}); }
    };
    Object& rocket = Spawn(R"({"Body": {"mass": 2}})");
    rocket.Add<Thruster>();
    Wait(2);
    // 10 / 2 gives an acceleration of 5, and half of 5 times 2 squared is 10.
    EXPECT_NEAR(rocket.Position().y, 10, 0.2f);
}

}  // namespace
