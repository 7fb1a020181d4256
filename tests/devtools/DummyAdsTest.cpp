#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/user/UserManager.h"
#include "core/scenes/Statics.h"
#include "devtools/ads/DummyAds.h"
#include "engine/assets/Assets.h"
#include "engine/base/Time.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "support/GameTest.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"

namespace {

class DummyAdsTest : public GameTest {
protected:
    // The manager's template names the advert's by path, and the advert names its text object, so
    // these paths and the name Count have to agree.
    DummyAdsTest() {
        AddContent("Templates/Test/DummyAds.json", R"({ "name": "DummyAds", "DummyAds": { "time": 3, "text": "Count" },
            "children": [ { "name": "Count", "Text": {} } ] })");
        AddContent("Templates/Test/DummyAdsManager.json", R"({ "name": "DummyAdsManager",
            "DummyAdsManager": { "dummyAdsTemplate": "Templates/Test/DummyAds",
                                 "tvHouseSettings": "Database/Settings/TVHouse_SETTINGS" } })");
    }

    // Each test has to call this first: it sets tickets, and the manager exists only once its
    // template has been instantiated. The block that the settings require is built before that.
    DummyAdsManager& Start() {
        Launch();
        for (int i = 0; i < 300 && Scenes::Current() != SceneNames::town; ++i) Play("wait 0.1");
        tickets = &GameDatabase::Instance->TVHouseSettings();
        UserManager::Instance->TestBlockBuild(tickets->RequirementBlock->ID);
        Assets::Get<Template>("Templates/Test/DummyAdsManager").Instantiate();
        Play("wait 0.1");
        return *DummyAdsManager::Instance;
    }
    // Samples about 60 times a second and notes a text only when it differs from the last, so a
    // number shown for a whole second appears once. The 400 steps, some 6.6 seconds, end the loop
    // if the advert never closes.
    std::vector<std::string> Shown() {
        std::vector<std::string> seen;
        for (int frame = 0; frame < 400 && !Stage::FindAll("DummyAds").empty(); ++frame) {
            const std::string now = Stage::FindAll("DummyAds/Count")[0]->Require<Text>().GetText();
            if (seen.empty() || seen.back() != now) seen.push_back(now);
            Play("wait 0.0166");
        }
        return seen;
    }

    GameBuilderTVHouseSettings* tickets = nullptr;
};

TEST_F(DummyAdsTest, TheAdStopsTheGameCountsDownInRealTimeAndCallsBackOnce) {
    DummyAdsManager& ads = Start();
    const int watched = tickets->ViewAdCount();
    int calls = 0;
    // A pace other than 1 lets the last check tell a reset to 1 from a return to the earlier pace.
    Time::SetScale(2);
    ads.Show([&] { ++calls; });
    Play("wait 0.05");
    EXPECT_EQ(Time::Scale(), 0);
    // The advert lasts 3 seconds and 0.05 have already passed, so the first text sampled is 2, not
    // 3.
    EXPECT_THAT(Shown(), testing::ElementsAre("2", "1", "0"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tickets->ViewAdCount(), watched + 1);
    EXPECT_EQ(Time::Scale(), 1) << "the game runs at its normal pace again, whatever it ran at before";

    // Hide runs the callback of the advert that has already ended, hence 2. The next Show replaces
    // it: 3.5 seconds outlast the new advert, yet only the new callback runs.
    ads.Hide();
    EXPECT_EQ(calls, 2) << "the callback stays held";
    int later = 0;
    ads.Show([&] { ++later; });
    Play("wait 3.5");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(later, 1);
}

}  // namespace
