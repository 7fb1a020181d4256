/*
 * Checks when the game offers a review and how it remembers that one was written. Start spawns the
 * manager with milestones at calls 3, 10 and 20, and FlowsOver calls it repeatedly to find the
 * call at which the written flag turns on. The count and the flag are kept in Prefs, so they
 * outlast the manager. The client's faults are static and are reset around each test.
 */
#include "core/settings/PalvexManager.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Template.h"
#include "services/review/AppReviewManager.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;

class ReviewTest : public EngineTest {
protected:
    ReviewTest() { ReviewClient::faults = {}; }
    ~ReviewTest() override { ReviewClient::faults = {}; }

    AppReviewManager& Start() {
        Spawn(R"({ "AppReviewManager": { "checkCounts": [3, 10, 20] } })");
        Frames(3);
        return *AppReviewManager::Instance;
    }

    // The calls, from 1, after which the review was written.
    std::vector<int> FlowsOver(AppReviewManager& review, int calls) {
        std::vector<int> written;
        for (int call = 1; call <= calls; ++call) {
            const bool before = review.IsWriteReview();
            review.ShowAppReview();
            // The flow ends some frames after the call, so its result has to be waited for before
            // the flag is read.
            Frames(6);
            // Notes the change of the flag, not its value. A review that was already written adds
            // nothing, which is why the second manager below gives an empty list.
            if (!before && review.IsWriteReview()) written.push_back(call);
        }
        return written;
    }
};

TEST_F(ReviewTest, TheReviewIsOfferedAtTheMilestonesUntilItEndsWell) {
    ReviewClient::faults.fail = true;
    AppReviewManager& review = Start();
    // 25 calls pass all three milestones, and a failed flow at any of them must leave the review
    // unwritten.
    EXPECT_THAT(FlowsOver(review, 25), ElementsAre());
    EXPECT_EQ(review.CheckCount(), 20) << "the count stops at the last milestone";
    EXPECT_EQ(Prefs::GetInt("check_count"), 20);

    ReviewClient::faults.fail = false;
    EXPECT_THAT(FlowsOver(review, 1), ElementsAre(1)) << "past the last milestone every call offers it";
    EXPECT_EQ(Prefs::GetInt("is_write_review"), 1);
}

TEST_F(ReviewTest, AWrittenReviewIsNeverAskedForAgain) {
    AppReviewManager& review = Start();
    EXPECT_THAT(FlowsOver(review, 3), ElementsAre(3));
    // Removes the manager but leaves Prefs alone, so the next one can know of the review from the
    // stored flag alone.
    review.Owner().Destroy();
    Frames();
    AppReviewManager& again = Start();
    EXPECT_TRUE(again.IsWriteReview());
    EXPECT_THAT(FlowsOver(again, 20), ElementsAre());
}

// Without a store on the desktop, writing a review opens the game's own page, as the notices' links do.
TEST_F(ReviewTest, WritingAReviewOpensTheGamesOwnPage) {
    // The core objects have to exist before the review is written, as the page is opened with
    // their help.
    Assets::Get<Template>("Templates/Essential/Core").Instantiate();
    AppReviewManager& review = Start();
    review.WriteAppReview();
    ASSERT_EQ(Desktop::Simulated().opened.size(), 1u);
    EXPECT_THAT(Desktop::Simulated().opened[0], EndsWith("Pages/review.html"));
    EXPECT_TRUE(review.IsWriteReview());
    EXPECT_EQ(Prefs::GetInt("is_write_review"), 1);
}

}  // namespace
