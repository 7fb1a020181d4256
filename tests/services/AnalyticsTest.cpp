/*
 * Drives the analytics manager through game events and direct calls, then reads back the log file
 * it leaves in the data folder. Start spawns the manager, live or not, and Lines returns the
 * logged events in file order with their times cut off. The fault settings are static and outlive
 * a test, so the fixture clears them before and after each one. A test that wants a failure sets
 * it between construction and Start.
 */
#include <filesystem>
#include <fstream>

#include "core/events/GameEvents.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "services/analytics/FirebaseManager.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AnalyticsTest : public EngineTest {
protected:
    AnalyticsTest() { AnalyticsLog::faults = {}; }
    ~AnalyticsTest() override { AnalyticsLog::faults = {}; }

    FirebaseManager& Start(bool live) {
        Spawn(live ? R"({ "FirebaseManager": { "IsLive": true } })" : R"({ "FirebaseManager": {} })");
        Frames();
        return *FirebaseManager::Instance;
    }

    // The events of the file, without their times.
    std::vector<std::string> Lines() const {
        // The cut falls just after the comma before "event", so the kept text starts at that key.
        // Where the key is absent, find gives npos, and npos + 1 wraps to 0, which keeps the whole
        // line.
        std::vector<std::string> lines;
        std::ifstream file(Application::DataFolder() + "/analytics.jsonl");
        for (std::string line; std::getline(file, line);) lines.push_back(line.substr(line.find(",\"event\"") + 1));
        return lines;
    }
};

TEST_F(AnalyticsTest, GameEventsGoOutWithTheirNamesAndParameters) {
    ASSERT_TRUE(Start(true).Initialized());
    GameEvents::CustomerLevelUp(3, 7);
    GameEvents::AdShow("10");
    GameEvents::BlockAdd(12);
    GameEvents::TreasureBoxOpen(2);
    EXPECT_THAT(Lines(), ElementsAre(R"("event":"customer_level_up","params":{"customer_id":3,"level":7}})",
                                     R"("event":"app_ad_show","params":{"tag":"10"}})",
                                     R"("event":"block_add","params":{"block_id":12}})",
                                     R"("event":"treasure_box_open","params":{"type":2}})"));
}

TEST_F(AnalyticsTest, OnceOnlyEventsGoOutOncePerInstallEvenWhenAnalyticsIsOff) {
    FirebaseManager& analytics = Start(false);
    EXPECT_TRUE(analytics.Initialized());
    // Without the live flag this ordinary event leaves no line, while the once-only call below
    // still writes its own and marks it in Prefs under "fb_" plus the event id.
    GameEvents::BlockAdd(12);
    analytics.LogEventUniqueWithEventId("first_intro_start");
    analytics.LogEventUniqueWithEventId("first_intro_start");
    analytics.LogEventUniqueWithEventId("");
    EXPECT_THAT(Lines(), ElementsAre(R"("event":"first_intro_start","params":{}})"));
    EXPECT_EQ(Prefs::GetInt("fb_first_intro_start"), 1);
}

TEST_F(AnalyticsTest, AFailedCheckStillLetsTheGameStart) {
    AnalyticsLog::faults.fail = true;
    AnalyticsLog::faults.lateFrames = 6;
    EXPECT_TRUE(Start(true).Initialized());
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "a handled failure is a warning";
}

TEST_F(AnalyticsTest, TheFileNeverGrowsPastItsBound) {
    AnalyticsLog log(Application::DataFolder());
    for (int i = 0; i < 8000; ++i) log.LogEvent("block_add", {{"block_id", static_cast<long long>(i)}});
    const std::filesystem::path folder = Application::DataFolder();
    EXPECT_LE(std::filesystem::file_size(folder / AnalyticsLog::fileName), AnalyticsLog::sizeLimit);
    // file_size throws for a missing file, so this also proves that the log rolled over. The
    // newest event must then be in the current file, the one that Lines reads.
    EXPECT_LE(std::filesystem::file_size(folder / AnalyticsLog::olderFileName), AnalyticsLog::sizeLimit);
    EXPECT_THAT(Lines().back(), HasSubstr(R"({"block_id":7999})"));
}

}  // namespace
