/*
 * Sends agents across a small room and checks the way they take, their speed and where they stop.
 * The surface is the floor less the obstacles and a margin; SetDestination finds a path on it, and
 * the frames that follow move the object. Destination and remaining distance can be read straight
 * after SetDestination, while new furniture needs a frame before it counts. Agents move in x and y
 * and leave z alone.
 */
#include "engine/base/Time.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineTest.h"

namespace {

// A floor of 10 x 6 around the origin, with a place for furniture, and a walker at its left end.
constexpr std::string_view room = R"({ "children": [
  { "name": "Room", "NavigationSurface": { "floor": "Floor", "obstacles": "Furniture", "cellSize": 0.05,
                                           "margin": 0.1 },
    "children": [ { "name": "Floor", "BoxCollider": { "size": [10, 6] } }, { "name": "Furniture" } ] },
  { "name": "Walker", "position": [-4, 0, 7], "NavigationAgent": { "speed": 2, "radius": 0.2 },
    "BoxCollider": { "size": [30, 30] } } ] })";

// The walker's 30 x 30 collider covers the whole room, so its walks also show that a collider
// outside Furniture takes nothing away from the floor.
class NavigationTest : public EngineTest {
protected:
    NavigationTest()
        : scene(Spawn(room)),
          surface(scene.Find("Room")->Require<NavigationSurface>()),
          walker(*scene.Find("Walker")),
          agent(walker.Require<NavigationAgent>()) {}

    // Being a child of Furniture makes the piece an obstacle. The floor is rebuilt in the next
    // frame, so run Frames() before asking the surface about it.
    void Place(Vec2 centre, Vec2 size) {
        Object& piece = Object::Create("Piece", scene.Find("Room/Furniture"));
        piece.SetPosition(centre);
        piece.Add<BoxCollider>(Vec2(0), size);
    }
    // Frames until the agent has arrived, at most that many seconds; returns the seconds it took.
    float Walk(float mostSeconds = 20) {
        int frames = 0;
        // Counts 60 frames to the second, so 20 seconds are 1200 frames. A walk that does not
        // arrive ends here too, so callers check the position or the destination afterwards.
        while (agent.HasDestination() && frames < mostSeconds * 60) {
            Frames();
            ++frames;
        }
        return frames / 60.0f;
    }

    // References are initialised in this order: the other three are looked up through scene, and
    // agent through walker.
    Object& scene;
    NavigationSurface& surface;
    Object& walker;
    NavigationAgent& agent;
};

TEST_F(NavigationTest, WalksAtItsSpeedAndArrivesExactly) {
    ASSERT_TRUE(agent.SetDestination({4, 1}));
    // Before any frame has passed.
    EXPECT_NEAR(agent.RemainingDistance(), std::hypot(8.0f, 1.0f), 0.01f);

    Wait(1);
    EXPECT_NEAR(glm::length(agent.Velocity()), 2, 0.05f);
    // The whole way is 8.06; one second at speed 2 takes off 2, less about 0.25 lost in speeding
    // up, which leaves about 6.3.
    EXPECT_NEAR(agent.RemainingDistance(), std::hypot(8.0f, 1.0f) - 2 + 0.25f, 0.3f) << "with the time to speed up";

    const float seconds = 1 + Walk();
    EXPECT_NEAR(seconds, 4.5f, 0.6f);
    EXPECT_EQ(agent.RemainingDistance(), 0);
    EXPECT_EQ(agent.Velocity(), Vec2(0));
    EXPECT_EQ(walker.Position(), Vec3(4, 1, 7)) << "exactly there, at its own z";
    EXPECT_EQ(walker.LocalRotation(), Vec3(0));

    Frames(10);
    EXPECT_EQ(walker.Position(), Vec3(4, 1, 7)) << "and it stays";
}

TEST_F(NavigationTest, ArrivesInACornerNearerTheEdgesThanItsRadius) {
    // It joins the crowd anew with its new radius.
    agent.radius = 0.4f;
    agent.SetEnabled(false);
    agent.SetEnabled(true);
    // The floor reaches 0.1 from the edges; the crowd keeps the agent 0.4 from them.
    ASSERT_TRUE(agent.SetDestination({-4.9f, 2.9f}));
    Walk();
    EXPECT_FALSE(agent.HasDestination());
    EXPECT_EQ(agent.RemainingDistance(), 0);
    EXPECT_NEAR(walker.Position().x, -4.9f, 0.01f);
    EXPECT_NEAR(walker.Position().y, 2.9f, 0.01f);
}

TEST_F(NavigationTest, GoesAroundFurnitureAndFindsTheFloorRebuiltWhenSomeIsPlaced) {
    ASSERT_TRUE(surface.Sample({0, 0}, 0.01f));
    Place({0, 0}, {2, 4});
    Frames();
    EXPECT_FALSE(surface.Sample({0, 0}, 0.01f)) << "the floor under the furniture is gone";
    // The furniture ends at x = 1 and its margin at 1.1, so 1.02 is off the floor and 1.15 on it.
    EXPECT_FALSE(surface.Sample({1.02f, 0}, 0.01f)) << "and so is a margin around it";
    EXPECT_TRUE(surface.Sample({1.15f, 0}, 0.01f));
    const std::optional<Vec2> nearest = surface.Sample({0, 0}, 1.5f);
    ASSERT_TRUE(nearest);
    // Left and right are equally near, so either side may be returned.
    EXPECT_NEAR(std::abs(nearest->x), 1.1f, 0.06f);

    ASSERT_TRUE(agent.SetDestination({4, 0}));
    const float around = agent.RemainingDistance();
    // Straight across would be 8; by way of the corners near 1.1, 2.1 it is about 9.4.
    EXPECT_GT(around, 8.5f);
    float walked = 0;
    Vec2 last = walker.Position();
    while (agent.HasDestination() && walked < 30) {
        Frames();
        const Vec2 here = walker.Position();
        walked += glm::distance(last, here);
        last = here;
        ASSERT_FALSE(std::abs(here.x) < 1 && std::abs(here.y) < 2)
            << "through the furniture at " << here.x << ", " << here.y;
    }
    EXPECT_EQ(Vec2(walker.Position()), Vec2(4, 0));
    EXPECT_NEAR(walked, around, 0.3f);
}

TEST_F(NavigationTest, KeepsWalkingWhenFurnitureIsPlacedInItsWay) {
    ASSERT_TRUE(agent.SetDestination({4, 0}));
    Wait(1);
    Place({1, 0}, {1, 3});
    Frames();
    // About 6.2 would be left straight ahead; past the corners of the new piece it is about 7.1.
    EXPECT_GT(agent.RemainingDistance(), 6.5f) << "the way around is longer";
    while (agent.HasDestination() && Time::Elapsed() < 20) {
        Frames();
        const Vec2 here = walker.Position();
        ASSERT_FALSE(std::abs(here.x - 1) < 0.5f && std::abs(here.y) < 1.5f) << here.x << ", " << here.y;
    }
    EXPECT_EQ(Vec2(walker.Position()), Vec2(4, 0));
}

TEST_F(NavigationTest, HeadsForTheNearestPointItCanReach) {
    // A wall across the room.
    Place({0, 0}, {1, 6});
    Frames();
    ASSERT_TRUE(agent.SetDestination({4, 0}));
    // The wall begins at x = -0.5 and the margin takes another 0.1. SetDestination still succeeds,
    // and Destination tells the point chosen instead.
    EXPECT_NEAR(agent.Destination().x, -0.6f, 0.06f);
    Walk();
    EXPECT_EQ(agent.RemainingDistance(), 0);
    EXPECT_NEAR(walker.Position().x, -0.6f, 0.06f);

    ASSERT_TRUE(agent.SetDestination({-20, 0}));
    EXPECT_NEAR(agent.Destination().x, -4.9f, 0.06f) << "off the floor";
}

TEST_F(NavigationTest, StopsAndGoesOnWhenReleased) {
    ASSERT_TRUE(agent.SetDestination({4, 0}));
    Wait(1);
    agent.SetStopped(true);
    // No frame has run since, so the stop takes effect at once; the destination is kept for going
    // on later.
    EXPECT_EQ(agent.Velocity(), Vec2(0));
    const Vec3 stoppedAt = walker.Position();
    Wait(1);
    EXPECT_EQ(walker.Position(), stoppedAt);
    EXPECT_TRUE(agent.HasDestination());

    agent.SetStopped(false);
    Walk();
    EXPECT_EQ(Vec2(walker.Position()), Vec2(4, 0));
}

TEST_F(NavigationTest, StopsShortByItsStoppingDistance) {
    agent.stoppingDistance = 1;
    ASSERT_TRUE(agent.SetDestination({4, 0}));
    Walk();
    EXPECT_LE(agent.RemainingDistance(), 1);
    EXPECT_GT(agent.RemainingDistance(), 0.9f);
    EXPECT_NEAR(walker.Position().x, 3, 0.1f);

    ASSERT_TRUE(agent.SetDestination(Vec2(walker.Position()) + Vec2(0.5f, 0)));
    // 0.5 is within the stopping distance of 1: the call succeeds, yet there is nothing left to
    // walk.
    EXPECT_FALSE(agent.HasDestination()) << "near enough already";
}

TEST_F(NavigationTest, StartsFromWhereverItWasPut) {
    walker.SetPosition(Vec2(0, -2));
    ASSERT_TRUE(agent.SetDestination({0, 2}));
    // No frame lies between the move and the request, so the path has to start from the object's
    // present position: from -2 to 2 is 4.
    EXPECT_NEAR(agent.RemainingDistance(), 4, 0.01f);
    Walk();
    EXPECT_EQ(Vec2(walker.Position()), Vec2(0, 2));
}

TEST_F(NavigationTest, WithoutAFloorThereIsNowhereToGo) {
    scene.Find("Room")->SetActive(false);
    // Switching the room off withdraws the surface without waiting for a frame, and switching it
    // on below brings it back just as soon.
    EXPECT_FALSE(NavigationSurface::Current());
    EXPECT_FALSE(agent.SetDestination({4, 0}));
    EXPECT_EQ(agent.RemainingDistance(), 0);
    Frames();
    EXPECT_EQ(walker.Position(), Vec3(-4, 0, 7));

    scene.Find("Room")->SetActive(true);
    EXPECT_TRUE(agent.SetDestination({4, 0}));
}

TEST_F(NavigationTest, TwoAgentsPassEachOther) {
    Object& other = Object::Create("Other");
    other.SetPosition(Vec2(4, 0));
    NavigationAgent& second = other.Add<NavigationAgent>();
    second.speed = 2;
    second.radius = 0.2f;
    ASSERT_TRUE(agent.SetDestination({4, 0}));
    ASSERT_TRUE(second.SetDestination({-4, 0}));
    float closest = 10;
    // Both walk the same line head on. 8 at speed 2 takes about 4 seconds, and 600 frames allow
    // 10.
    for (int frame = 0; frame < 60 * 10 && (agent.HasDestination() || second.HasDestination()); ++frame) {
        Frames();
        closest = std::min(closest, glm::distance(walker.Position(), other.Position()));
    }
    EXPECT_GT(closest, 0.3f);
    EXPECT_EQ(Vec2(walker.Position()), Vec2(4, 0));
    EXPECT_EQ(Vec2(other.Position()), Vec2(-4, 0));
}

}  // namespace
