#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Event.h"
#include "engine/scene/Stage.h"
#include "support/GameTest.h"

namespace {

struct Level {
    std::size_t objects = 0;
    std::size_t subscriptions = 0;
};

// Long play in the finished town, watched for what piles up.
class SoakTest : public GameTest {
protected:
    // The most objects and subscriptions over ten seconds, for customers, cars and keepers come and go.
    Level Peak() {
        Level peak;
        for (int frame = 0; frame < Driver::FramesIn(10); ++frame) {
            Game().Frame();
            peak.objects = std::max(peak.objects, Stage::ObjectCount());
            peak.subscriptions = std::max(peak.subscriptions, EventBase::TotalSubscriptions());
        }
        return peak;
    }
};

// Whatever comes and goes in the finished town (customers, cars, keepers, wigs, their subscriptions) goes again, so the
// second half of the play holds no more than the first. CI plays twelve minutes; TUFTWICK_SOAK_MINUTES plays longer,
// and the level after each twelfth of it is printed.
TEST_F(SoakTest, TheFinishedTownLevelsOff) {
    const int minutes = LongRunSetting("TUFTWICK_SOAK_MINUTES", 12);
    Launch("complete");
    Play("town");
    Level firstHalf;
    for (int twelfth = 1; twelfth <= 12; ++twelfth) {
        Play(fmt::format("wait {}", minutes * 5));
        const Level level = Peak();
        fmt::print("after {} minutes: {} objects, {} subscriptions\n", minutes * twelfth / 12, level.objects,
                   level.subscriptions);
        if (twelfth <= 6) {
            firstHalf.objects = std::max(firstHalf.objects, level.objects);
            firstHalf.subscriptions = std::max(firstHalf.subscriptions, level.subscriptions);
            continue;
        }
        EXPECT_LE(level.objects, firstHalf.objects * 21 / 20) << "after " << minutes * twelfth / 12 << " minutes";
        EXPECT_LE(level.subscriptions, firstHalf.subscriptions * 21 / 20)
            << "after " << minutes * twelfth / 12 << " minutes";
    }
}

}  // namespace
