/*
 * Moves objects along waypoint routes frame by frame and checks where they stand, what state they
 * are in and what their listener hears. The first fixture walks one object along a straight route:
 * Init places it on the first point, and Go or Back sets it moving. The second gives several
 * movers a route and a spacing each, and measures the distances between them. Both fixtures are
 * themselves the listener. Frames run at 60 a second, so a speed of 30 is half a unit a frame.
 */
#include <memory>

#include "GameBuilder/templates/WaypointTemplate.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"
#include "world/movement/WaypointMovement.h"

namespace {

using State = WaypointMovement::State;

// A listener that writes down what it hears: "check", "goal" and sorting orders as numbers.
class WaypointMovementTest : public EngineTest, public Tracked, public IWaypointMovementListener {
protected:
    WaypointMovementTest() : walker(&Spawn(R"({ "name": "Walker" })")) {}

    // Points one unit apart along x.
    WaypointMovement& Walk(int points, float speed = 3) {
        // Walk(3) gives x = 0, 1 and 2. Points are appended, and check points or sorting orders
        // that Init should see must be set on the route before this call.
        for (int i = 0; i < points; ++i) route.Waypoints.emplace_back(i, 0, 0);
        movement = &walker->Add<WaypointMovement>();
        movement->Init(route, speed, nullptr, this);
        return *movement;
    }
    // Frames until something is heard, at most `most`.
    void FramesUntilHeard(int most = 200) {
        // Comparing sizes also ends the loop when several things are heard in one frame. If
        // nothing comes within the limit it returns quietly, so the expectations after it have to
        // notice.
        const std::size_t before = heard.size();
        for (int i = 0; i < most && heard.size() == before; ++i) Frames();
    }
    float X() const { return walker->Position().x; }

    void OnCheckPoint() override { heard.push_back("check"); }
    void OnChangeSortingOrder(int sortingOrder) override { heard.push_back(std::to_string(sortingOrder)); }
    void OnGoal() override { heard.push_back("goal"); }

    Object* walker;
    WaypointTemplate route;
    WaypointMovement* movement = nullptr;
    std::vector<std::string> heard;
};

TEST_F(WaypointMovementTest, AWalkerCrossesTheRouteAndAnnouncesTheGoalTheFrameAfterTheLastPoint) {
    Walk(3, 6);
    EXPECT_EQ(movement->GetState(), State::Idle);
    EXPECT_EQ(X(), 0);
    movement->Go();
    int frames = 0;
    while (movement->CurrentWaypointIndex() < 2 && frames < 100) {
        Frames();
        ++frames;
    }
    // The last point counts as reached within 0.1 of it, so the walker may stop slightly short.
    EXPECT_NEAR(X(), 2, 0.1f);
    EXPECT_NEAR(frames, 20, 1) << "6 units a second over 2 units at 60 frames a second";
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(movement->GetState(), State::Move);
    // Reaching the last point and announcing the goal are separate frames; the index is already 2
    // while the state is still Move.
    Frames();
    EXPECT_THAT(heard, testing::ElementsAre("goal"));
    EXPECT_EQ(movement->GetState(), State::Idle);
}

TEST_F(WaypointMovementTest, ARouteOfOnePointEndsOnTheNextFrameWithoutMoving) {
    Walk(1);
    movement->Go();
    Frames();
    EXPECT_THAT(heard, testing::ElementsAre("goal"));
    EXPECT_EQ(X(), 0);
}

TEST_F(WaypointMovementTest, AStepLongerThanTheArrivalCircleStopsOnThePointInsteadOfJumpingAcrossIt) {
    // 30 units a second is half a unit a frame: without the limit the walker would swing across the point for ever.
    // From 0.2 a full step would leave it 0.3 short, then 0.2 beyond, then 0.3 short again.
    Walk(2, 30);
    walker->SetPosition(Vec3(0.2f, 0, 0));
    movement->Go();
    // The first frame goes from 0.2 to 0.7. The second has only 0.3 left to the point, less than
    // its step of 0.5, and ends exactly on 1.
    Frames(2);
    EXPECT_EQ(movement->CurrentWaypointIndex(), 1);
    EXPECT_NEAR(X(), 1, 1e-5);
    Frames();
    EXPECT_THAT(heard, testing::ElementsAre("goal"));
}

TEST_F(WaypointMovementTest, AfterTheGoalBackWalksTheRouteInReverseAndGoAnnouncesTheGoalAgain) {
    Walk(3, 30);
    movement->Go();
    FramesUntilHeard();
    movement->Back();
    EXPECT_TRUE(movement->IsBack());
    FramesUntilHeard();
    EXPECT_THAT(heard, testing::ElementsAre("goal", "goal"));
    EXPECT_NEAR(X(), 0, 1e-5);
    EXPECT_EQ(movement->CurrentWaypointIndex(), 0);

    movement->Go();
    movement->Go();  // A second Go while moving changes nothing.
    FramesUntilHeard();
    EXPECT_NEAR(X(), 2, 1e-5);
    // Already on the last point, so this Go has nowhere to walk and yields just the fourth "goal".
    movement->Go();
    Frames();
    EXPECT_THAT(heard, testing::ElementsAre("goal", "goal", "goal", "goal"));
    EXPECT_NEAR(X(), 2, 1e-5);
}

TEST_F(WaypointMovementTest, TurningMidwayHeadsForThePointLastPassed) {
    Walk(4, 6);
    movement->Go();
    Frames(15);  // 1.5 units: past point 1, towards point 2.
    ASSERT_EQ(movement->CurrentWaypointIndex(), 1);
    movement->Back();
    Frames();
    EXPECT_LT(movement->Direction().x, 0);
    FramesUntilHeard();
    EXPECT_NEAR(X(), 0, 0.1f);

    movement->Go();
    Frames(15);
    movement->Back();
    // Three frames at 0.1 a frame lead from about 1.5 back to about 1.2, so point 1 has not been
    // reached when Go turns the walker round.
    Frames(3);
    movement->Go();  // Going back between 1.5 and 1: the point last passed going back is 2.
    Frames();
    EXPECT_GT(movement->Direction().x, 0);
    FramesUntilHeard();
    EXPECT_NEAR(X(), 3, 0.1f);
}

TEST_F(WaypointMovementTest, TheCheckPointHaltsTheWalkInEitherDirectionUntilItIsResumed) {
    route.UseCheckPoint = true;
    // Check points count from one: 2 is the point of index 1, at x = 1.
    route.CheckPoint = 2;
    Walk(3, 30);
    movement->Go();
    FramesUntilHeard();
    EXPECT_THAT(heard, testing::ElementsAre("check"));
    EXPECT_EQ(movement->GetState(), State::Wait);
    // Without the halt, ten frames would cover five units, well past the end of the route.
    Frames(10);
    EXPECT_NEAR(X(), 1, 1e-5);

    movement->Back();  // Resumes the way it was going.
    EXPECT_FALSE(movement->IsBack());
    FramesUntilHeard();
    EXPECT_THAT(heard, testing::ElementsAre("check", "goal"));
    EXPECT_NEAR(X(), 2, 1e-5);

    // This Back comes after the goal, not during a halt, so it does reverse the walk and meets the
    // check point from the other side.
    movement->Back();
    FramesUntilHeard();
    EXPECT_THAT(heard, testing::ElementsAre("check", "goal", "check"));
    EXPECT_NEAR(X(), 1, 1e-5);
}

TEST_F(WaypointMovementTest, ACheckPointOnTheFirstPointHaltsInInitAndGoResumesWithoutRestarting) {
    route.UseCheckPoint = true;
    route.CheckPoint = 1;
    Walk(2, 30);
    // Nothing has called Go yet: the listener is already called from inside Init, so it must be
    // ready before Init runs.
    EXPECT_THAT(heard, testing::ElementsAre("check"));
    EXPECT_EQ(movement->GetState(), State::Wait);
    movement->Go();
    // A restart from the first point would make "check" heard a second time.
    FramesUntilHeard();
    EXPECT_THAT(heard, testing::ElementsAre("check", "goal"));
}

TEST_F(WaypointMovementTest, SkippingAheadCarriesAWalkerAlongItsLegsAtOnceAndHaltsAtACheckPoint) {
    // WaypointIndex counts from one as well, so 3 is the point at x = 2, which the skip below
    // passes.
    route.WaypointChangeOrders = {{.WaypointIndex = 3, .ChangeSortingOrder = 7}};
    Walk(5, 2);
    EXPECT_EQ(movement->SkipAhead(0.5f), 0) << "not under way";
    EXPECT_EQ(X(), 0);
    movement->Go();
    // The argument acts as a share of the route: 0.6 of 4 units is 2.4 units. The result is the
    // time this stands for, 2.4 / 2 = 1.2 seconds.
    EXPECT_FLOAT_EQ(movement->SkipAhead(0.6f), 1.2f) << "seconds that 2.4 units take at 2 a second";
    EXPECT_FLOAT_EQ(X(), 2.4f);
    EXPECT_EQ(movement->CurrentWaypointIndex(), 2);
    EXPECT_THAT(heard, testing::ElementsAre("7"));
    Frames(6);
    EXPECT_NEAR(X(), 2.6f, 1e-4) << "and walks on from there";

    movement->SkipAhead(1);
    EXPECT_FLOAT_EQ(X(), 4);
    FramesUntilHeard();
    EXPECT_EQ(heard.back(), "goal");

    // Back the other way, halting at a check point on the way.
    route.UseCheckPoint = true;
    // The route is changed after Init, so the movement has to read the route it was given, not a
    // copy. The route must therefore outlive the movement.
    route.CheckPoint = 2;
    movement->Back();
    // The skip asks for the whole route but is cut off at the check point: from x = 4 to x = 1 is
    // 3 units, 1.5 seconds at 2 a second.
    EXPECT_FLOAT_EQ(movement->SkipAhead(1), 1.5f);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_EQ(movement->GetState(), State::Wait);
    EXPECT_EQ(heard.back(), "check");
}

TEST_F(WaypointMovementTest, SortingOrdersFollowThePointReachedForwardAndTheSegmentBeforeItBack) {
    // Counting points from one as k, an order holds from its own point up to the next entry: k = 2
    // and 3 give 5, k = 4 and 5 give 8. Going back, a point takes the order of k - 1, so k = 4
    // gives 5 instead of 8.
    route.WaypointChangeOrders = {{.WaypointIndex = 2, .ChangeSortingOrder = 5},
                                  {.WaypointIndex = 4, .ChangeSortingOrder = 8}};
    Walk(5, 30);
    movement->Go();
    for (int i = 0; i < 5; ++i) FramesUntilHeard();
    // Points of index 1, 2, 3 and 4 (k = 2 to 5), then the goal.
    EXPECT_THAT(heard, testing::ElementsAre("5", "5", "8", "8", "goal"));

    heard.clear();
    movement->Back();  // Move on the last point, k = 5: the segment before it.
    for (int i = 0; i < 3; ++i) FramesUntilHeard();
    // Back() reports 8; then index 3 (k = 4) gives 5, index 2 (k = 3) gives 5, index 1 and 0 give nothing.
    EXPECT_THAT(heard, testing::ElementsAre("8", "5", "5", "goal"));
}

}  // namespace

namespace {

using Traffic = WaypointMovement::Traffic;

constexpr WaypointMovement::Spacing car{.traffic = Traffic::Car, .length = 1.4f};
constexpr WaypointMovement::Spacing walker{.traffic = Traffic::Walker, .length = 0.4f, .sideRoom = 0.22f};

// Several movers, each on a route of its own, heard only for their goals.
class TrafficTest : public EngineTest, public Tracked, public IWaypointMovementListener {
protected:
    WaypointMovement& Mover(std::vector<Vec3> points, float speed, WaypointMovement::Spacing spacing,
                            int checkPoint = 0) {
        // Each route has its own allocation, so the reference handed to Init stays valid when the
        // vector grows for later movers.
        WaypointTemplate& route = *routes.emplace_back(std::make_unique<WaypointTemplate>());
        route.Waypoints = std::move(points);
        // Zero stands for no check point; other values count from one.
        route.UseCheckPoint = checkPoint > 0;
        route.CheckPoint = checkPoint;
        WaypointMovement& mover = Spawn(R"({ "name": "Mover" })").Add<WaypointMovement>();
        mover.KeepApart(spacing);
        mover.Init(route, speed, nullptr, this);
        return mover;
    }
    static Vec3 At(const WaypointMovement& mover) { return mover.Owner().Position(); }

    void OnCheckPoint() override {}
    void OnChangeSortingOrder(int) override {}
    void OnGoal() override { ++goals; }

    std::vector<std::unique_ptr<WaypointTemplate>> routes;
    int goals = 0;
};

TEST_F(TrafficTest, ACarKeepsItsDistanceBehindASlowerOrStoppedCarInItsLaneAndPassesThoseInTheOther) {
    // Both drive left; the slow one stops at x = 0 until it is sent on.
    WaypointMovement& slow = Mover({{10, 0, 0}, {0, 0, 0}, {-30, 0, 0}}, 2, car, 2);
    WaypointMovement& fast = Mover({{14, 0, 0}, {-30, 0, 0}}, 4, car);
    WaypointMovement& otherLane = Mover({{14, -0.6f, 0}, {-30, -0.6f, 0}}, 4, car);
    for (WaypointMovement* mover : {&slow, &fast, &otherLane}) mover->Go();
    // The distance between the positions of two cars in a lane: one car length of 1.4 plus a
    // clearance of 0.25, so 1.65.
    const float gap = 1.4f + 0.25f;
    float closest = 100;
    // In eight seconds the slow car has long covered its 10 units to the stop, which take 5
    // seconds. A car at speed 4 with a free lane gets from 14 to -18, so the fast one must have
    // been held up.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Frames();
        closest = std::min(closest, At(fast).x - At(slow).x);
    }
    EXPECT_GE(closest, gap - 1e-3f) << "the faster car never drives into the slower one";
    EXPECT_EQ(slow.GetState(), State::Wait);
    EXPECT_NEAR(At(slow).x, 0, 0.1f);
    EXPECT_NEAR(At(fast).x - At(slow).x, gap, 0.01f) << "it waits behind the stopped car";
    EXPECT_LT(At(otherLane).x, -15) << "a car in the other lane drives on past";

    const float stopped = At(slow).x;
    slow.Go();
    // One second at the slow car's speed of 2, hence the two units expected below.
    Frames(60);
    EXPECT_NEAR(At(slow).x, stopped - 2, 0.05f);
    EXPECT_NEAR(At(fast).x - At(slow).x, gap, 0.05f) << "it follows at the slower car's pace";
}

TEST_F(TrafficTest, WalkersWhoMeetOnALaneKeepApartAndStillArriveOnTime) {
    WaypointMovement& east = Mover({{0, 0, 0}, {6, 0, 0}}, 1.2f, walker);
    WaypointMovement& west = Mover({{6, 0, 0}, {0, 0, 0}}, 1.2f, walker);
    // One who stands on the lane, as at a bench, is walked round rather than waited for.
    WaypointMovement& standing = Mover({{1.5f, 0, 0}}, 1.2f, walker);
    east.Go();
    west.Go();
    float closest = 100;
    float closestToStanding = 100;
    int frames = 0;
    // The standing walker is never sent off, so two goals mean that east and west have both
    // arrived. They meet near x = 3 after about 150 frames; the limit of 600 ends the loop if they
    // block each other.
    while (goals < 2 && frames < 10 * 60) {
        Frames();
        ++frames;
        closest = std::min(closest, glm::distance(At(east), At(west)));
        closestToStanding = std::min(closestToStanding, glm::distance(At(west), At(standing)));
    }
    EXPECT_GE(closest, 0.35f) << "they pass side by side, not through each other";
    EXPECT_GE(closestToStanding, 0.2f);
    // Arrival counts 0.1 before the end, so 5.9 units at 1.2 a second take 295 frames, and one
    // more announces the goal.
    EXPECT_NEAR(frames, 5.9f / 1.2f * 60 + 1, 2) << "stepping aside costs no time on the route";
    EXPECT_NEAR(At(east).x, 6, 0.1f);
    EXPECT_NEAR(At(west).x, 0, 0.1f);
    EXPECT_NEAR(At(east).y, 0, 1e-4) << "back on the route at the end";
    EXPECT_NEAR(At(west).y, 0, 1e-4);
    EXPECT_EQ(At(standing), Vec3(1.5f, 0, 0));
}

}  // namespace
