/*
 * Follows coroutines by the frame number in which each of their steps runs. A routine runs up to
 * its first real wait inside the call that starts it, and frames then carry it on. The tests cover
 * nesting, waits for the end of a frame, ending with the owner, and a slot restarted from inside
 * its own routine.
 */
#include "engine/base/Time.h"
#include "engine/scene/Component.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

struct Runner final : Component {
    std::vector<std::string> steps;
    RoutineSlot slot;
    bool ready = false;

    // Adds the frame number, as in "ready@33", so one comparison checks both order and timing.
    void Note(std::string step) { steps.push_back(fmt::format("{}@{}", step, Time::Frame())); }

    Routine Steps() {
        Note("first");
        // A condition that holds already does not suspend, so the next note has the same frame
        // number.
        co_await Until([this] { return true; });
        Note("held already");
        co_await NextFrame();
        Note("next frame");
        co_await Seconds(0.5f);
        Note("half a second");
        co_await Until([this] { return ready; });
        Note("ready");
    }
    Routine Nested() {
        co_await Steps();
        Note("after the nested one");
    }
    Routine AtTheEnd() {
        co_await EndOfFrame();
        Note("end of frame");
        co_await EndOfFrame();
        Note("next end of frame");
    }
    // Restarts itself once, from inside.
    Routine Restarting(int round) {
        Note(fmt::format("round {}", round));
        if (round == 1) {
            Run(slot, Restarting(2));
            Note("round 1 goes on to its next wait");
        }
        co_await NextFrame();
        Note(fmt::format("round {} resumed", round));
    }
};

class RoutineTest : public EngineTest {
protected:
    // Created before any frame has run, so a routine started right away notes frame 0.
    RoutineTest() : runner(Object::Create("Runner").Add<Runner>()) {}
    Runner& runner;
};

TEST_F(RoutineTest, TheFirstStepRunsInsideTheCallAndAHeldConditionCostsNoFrame) {
    Frames();
    runner.Run(runner.Nested());
    EXPECT_THAT(runner.steps, ElementsAre("first@1", "held already@1"));
    Frames(31);
    // The wait begins in frame 2, and half a second is 30 frames of a sixtieth, which gives frame
    // 32.
    EXPECT_THAT(runner.steps, ElementsAre("first@1", "held already@1", "next frame@2", "half a second@32"));
    runner.ready = true;
    Frames();
    // The outer routine goes on in the very frame in which the nested one ends.
    EXPECT_THAT(runner.steps, ElementsAre("first@1", "held already@1", "next frame@2", "half a second@32", "ready@33",
                                          "after the nested one@33"));
}

TEST_F(RoutineTest, AnEndOfFrameWaitBegunThereResumesAtTheNext) {
    Frames();
    runner.Run(runner.AtTheEnd());
    Frames(2);
    // The second wait begins at the end of frame 2 and must not be met by that same end.
    EXPECT_THAT(runner.steps, ElementsAre("end of frame@2", "next end of frame@3"));
}

TEST_F(RoutineTest, ItEndsWhenTheObjectIsDeactivatedOrTheComponentDestroyed) {
    runner.Run(runner.Steps());
    runner.Owner().SetActive(false);
    runner.Owner().SetActive(true);
    Frames(60);
    // Deactivating ended the routine for good. Activating again does not resume it, though 60
    // frames would be enough for the half second.
    EXPECT_THAT(runner.steps, ElementsAre("first@0", "held already@0"));

    runner.Owner().SetActive(false);
    runner.Run(runner.Steps());
    EXPECT_EQ(runner.steps.size(), 2u) << "an inactive object starts none";

    runner.Owner().SetActive(true);
    // A slot outside the component, to be read after it is gone.
    RoutineSlot outside;
    runner.Run(outside, runner.Steps());
    EXPECT_TRUE(outside.IsRunning());
    runner.Destroy();
    Frames();
    EXPECT_FALSE(outside.IsRunning());
}

TEST_F(RoutineTest, RestartedFromInsideTheRunningStepFinishesAndTheNewerOneIsKept) {
    Frames();
    runner.Run(runner.slot, runner.Restarting(1));
    Frames(3);
    // Round 2 takes over the slot while round 1 is still running. Round 1 completes its current
    // step but is not resumed after its wait, so "round 1 resumed" is absent.
    EXPECT_THAT(runner.steps,
                ElementsAre("round 1@1", "round 2@1", "round 1 goes on to its next wait@1", "round 2 resumed@2"));
    EXPECT_FALSE(runner.slot.IsRunning());
}

}  // namespace
