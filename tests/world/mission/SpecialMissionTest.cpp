/*
 * Plays a launched game and checks how the special mission is drawn, advanced by hair sales,
 * rewarded and drawn again. Boot comes first in each test: it launches a save, opens the town and
 * subscribes to both mission events. Sales then go straight to the settings object, and the tests
 * compare the mission entry and the order of the events in heard.
 */
#include <set>
#include <vector>

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/user/UserManager.h"
#include "support/GameTest.h"
#include "world/mission/GameBuilderSpecialMissionSettings.h"

namespace {

class SpecialMissionTest : public GameTest {
protected:
    void Boot(std::string_view save = "traffic") {
        Launch(save);
        Play("town");
        mission = &GameDatabase::Instance->SpecialMissionSettings();
        mission->OnSpecialMissionProgressed.Subscribe(&recorder, [this] { heard.push_back("progressed"); });
        // The amount is read at the moment the event is raised, so the recorded text shows whether
        // the reward had been paid by then.
        mission->OnSpecialMissionCompleted.Subscribe(
            &recorder, [this] { heard.push_back("completed " + UserManager::Instance->GetCurrency(1).amount); });
    }
    static GameHair& Hair(int id) { return GameDatabase::Instance->Hairs().Get(id); }

    struct Recorder : Tracked {
    } recorder;
    GameBuilderSpecialMissionSettings* mission = nullptr;
    std::vector<std::string> heard;
};

TEST_F(SpecialMissionTest, AMissionAsksForThreeToFiveOfAnOwnedWig) {
    Boot();
    std::set<int> counts;
    for (int i = 0; i < 60; ++i) {
        // With the mission cleared, the next Entry() has to draw a new one.
        UserManager::Instance->ClearSpecialMission();
        const SpecialMissionEntry& drawn = mission->Entry();
        ASSERT_TRUE(drawn.initialized);
        counts.insert(drawn.count);
        EXPECT_TRUE(mission->Target()->HasEntry());
        EXPECT_EQ(drawn.progress, 0);
    }
    // The set must hold all three counts and nothing else after sixty draws.
    EXPECT_EQ(counts, (std::set<int>{3, 4, 5}));
}

TEST_F(SpecialMissionTest, OnlySalesOfTheTargetCountAndOnlyOnceItsBlockStands) {
    Boot();
    ASSERT_EQ(mission->Entry().targetId, 4);
    mission->HairSold(Hair(1));
    EXPECT_EQ(mission->Entry().progress, 0) << "another wig";
    mission->Init();  // as a reload of the progress does, until the gazette is built again
    mission->HairSold(Hair(4));
    EXPECT_EQ(mission->Entry().progress, 0);
    mission->Show();
    mission->HairSold(Hair(4));
    EXPECT_EQ(mission->Entry().progress, 1);
}

TEST_F(SpecialMissionTest, TheLastSaleProgressesThenPaysThenCompletesAndTheNextSaleDrawsAnew) {
    Boot();
    const std::string before = UserManager::Instance->GetCurrency(1).amount;
    // Three sales finish this mission: three "progressed" entries and one "completed", so index 2
    // is the last progress and index 3 the completion.
    for (int i = 0; i < 3; ++i) mission->HairSold(Hair(4));
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[2], "progressed");
    EXPECT_NE(heard[3], "completed " + before) << "the reward is granted before the completed event";
    EXPECT_FALSE(UserManager::Instance->GetSpecialMission().initialized);
    EXPECT_EQ(UserManager::Instance->GetSpecialMission().progress, 3) << "shown as done until the next draw";
    mission->HairSold(Hair(4));
    EXPECT_TRUE(UserManager::Instance->GetSpecialMission().initialized);
}

TEST_F(SpecialMissionTest, ASavedMissionForAWigTheContentLacksIsDrawnAgain) {
    Boot();
    // No wig has this id, so Init must not keep the mission.
    UserManager::Instance->SetSpecialMission(999, 4);
    mission->Init();
    EXPECT_NE(mission->Entry().targetId, 999);
    EXPECT_TRUE(mission->Target());
}

TEST_F(SpecialMissionTest, WithNoWigOwnedThereIsNoMissionAndTheWidgetStaysAway) {
    Boot({});
    EXPECT_FALSE(mission->Entry().initialized);
    EXPECT_EQ(mission->Target(), nullptr);
    mission->Show();
    Play("wait 0.2\nexpect-no HUDWorld/SpecialMission/Card");
}

}  // namespace
