/*
 * Launches the whole game with its advertising, cloud and analytics services, to show that their
 * failures don't hold up the way to the town and that once-only events survive a restart. Faults
 * are static, so they are set before Launch and cleared by the fixture's destructor.
 */
#include <fstream>

#include "core/scenes/Statics.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "services/ads/PosterAdService.h"
#include "services/analytics/AnalyticsLog.h"
#include "services/social/CloudFolderService.h"
#include "services/social/SocialManager.h"
#include "support/GameTest.h"

namespace {

class LaunchServicesTest : public GameTest {
protected:
    ~LaunchServicesTest() override {
        PosterAdService::faults = {};
        CloudFolderService::faults = {};
        AnalyticsLog::faults = {};
    }

    void ReachTheTown() {
        // Polls in steps of 0.1, at most 300 of them, so a launch that hangs ends in a failed
        // assertion after 30 seconds of waiting rather than an endless loop.
        for (int i = 0; i < 300 && Scenes::Current() != SceneNames::town; ++i) Play("wait 0.1");
        ASSERT_EQ(Scenes::Current(), SceneNames::town);
    }
};

TEST_F(LaunchServicesTest, ServicesThatFailOrAnswerLateStillLetTheGameLaunch) {
    const ServiceFaults faults{.fail = true, .lateFrames = 90};
    PosterAdService::faults = faults;
    CloudFolderService::faults = faults;
    AnalyticsLog::faults = faults;
    Launch();
    ReachTheTown();
    EXPECT_EQ(SocialManager::Instance->LoginType(), SocialType::None);
    EXPECT_EQ(Prefs::GetInt("fb_first_intro_start"), 1);
    EXPECT_EQ(Prefs::GetInt("fb_first_intro_end"), 1);
}

TEST_F(LaunchServicesTest, TheLaunchSignsInAndTheOnceOnlyEventsStayOnce) {
    Launch();
    ReachTheTown();
    EXPECT_EQ(SocialManager::Instance->LoginType(), SocialType::GPGS);
    Restart();
    ReachTheTown();
    std::ifstream file(DataFolder() + "/analytics.jsonl");
    int starts = 0;
    // Adds 1 for each line that holds the event's name. The quotes are part of the search, so a
    // longer name that contains this one doesn't count.
    for (std::string line; std::getline(file, line);) starts += line.find("\"first_intro_start\"") != std::string::npos;
    EXPECT_EQ(starts, 1);
}

}  // namespace
