/*
 * Launches the developer's test scene and checks the timing of two of its components by playing
 * for set times and looking at the world in between. One test counts the cars that have appeared,
 * the other follows the walker's position around its square.
 */
#include "engine/scene/Stage.h"
#include "support/GameTest.h"
#include "world/cars/CarRoot.h"

namespace {

// The developer's test scene, with its test components.
class TestComponentsTest : public GameTest {
protected:
    void SetUp() override {
        options.scene = "DeveloperTests";
        Launch();
    }
    // Looks under every root and includes inactive objects, so a car counts even while it is
    // switched off.
    static std::size_t Cars() {
        std::size_t count = 0;
        for (const Object* root : Stage::Roots()) count += root->GetAllInChildren<CarRoot>(Inactive::Include).size();
        return count;
    }
};

TEST_F(TestComponentsTest, TestCarMakesItsFirstCarAtOnceThenOneEveryFewSeconds) {
    for (int frame = 0; frame < 120 && Cars() == 0; ++frame) Play("wait 0.016");
    ASSERT_EQ(Cars(), 1u) << "the first as soon as the content is there";
    // At 1.5 seconds no second car can be due, as the shortest gap is 2. At 4.1 seconds the
    // longest gap of 4 has passed, giving at least 2 cars, and gaps of 2 give cars at 2 and 4, so
    // at most 3.
    Play("wait 1.5");
    EXPECT_EQ(Cars(), 1u) << "the next comes two to four seconds later";
    Play("wait 2.6");
    EXPECT_GE(Cars(), 2u) << "one at most four seconds after the first";
    EXPECT_LE(Cars(), 3u) << "and none sooner than two seconds after the one before";
}

TEST_F(TestComponentsTest, TheWalkerPacesItsSquareAndComesBackToWhereItBegan) {
    Object& walker = *Stage::FindAll("Walker")[0];
    Play("wait 0.1");
    const Vec3 start = walker.Position();
    Play("wait 1.2");
    EXPECT_GT(walker.Position().y, start.y + 2) << "up first";
    // A side takes 2.5 seconds and a lap 10. This check, 4.2 seconds after the start was read,
    // falls on the second side, and the one at 9.7 seconds near the end of the lap.
    Play("wait 3");
    EXPECT_GT(walker.Position().x, start.x + 1) << "then right";
    Play("wait 5.5");
    EXPECT_LT(glm::length(walker.Position() - start), 0.6f) << "and back, a square of 5 at 2 a second";
    Play("wait 1.2");
    EXPECT_GT(walker.Position().y, start.y + 2) << "and round again";
}

}  // namespace
