#include "GameBuilder/user/UserManager.h"
#include "core/faders/LoadingScreenManager.h"
#include "core/faders/ScreenFaderManager.h"
#include "core/launch/GameBuilderEssential.h"
#include "core/launch/Statics.h"
#include "core/time/TimeManager.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "services/ads/PosterAdService.h"
#include "services/analytics/AnalyticsLog.h"
#include "services/social/CloudFolderService.h"
#include "services/social/SocialManager.h"
#include "support/GameTest.h"

namespace {

class LaunchTest : public GameTest {
protected:
    void EnterTown() {
        Launch();
        WaitForTown();
    }

    void WaitForTown() {
        WaitForScene(SceneNames::town);
        Play("wait 3.5");
    }

    void WaitForScene(std::string_view name) {
        WaitFor([&] { return Scenes::Current() == name; });
        ASSERT_EQ(Scenes::Current(), name);
    }

    static float Bar() { return Stage::FindAll("HUDIntro/Bar/Fill").at(0)->Require<Image>().fillAmount; }

    template <class Condition>
    void WaitFor(Condition condition) {
        for (int frame = 0; frame < 2000 && !condition(); ++frame) Play("wait 0.016");
    }
};

TEST_F(LaunchTest, TheBootWaitsForHalfTheBarAndTheTownForTheRest) {
    Launch();
    Play("wait 1.9");
    EXPECT_EQ(Scenes::Current(), SceneNames::intro);
    EXPECT_NEAR(Bar(), 0.475f, 0.01f);
    EXPECT_FALSE(GameBuilderEssential::Instance->IsInitialized());
    EXPECT_FALSE(Prefs::Has("s"));

    WaitFor([] { return GameBuilderEssential::Instance->IsInitialized(); });
    EXPECT_NEAR(Bar(), 0.5f, 0.01f) << "the bar stands still while the game boots";
    EXPECT_TRUE(Prefs::Has("fb_first_intro_start"));
    EXPECT_FALSE(Prefs::Has("fb_first_intro_end"));
    Play("wait 1.9");
    EXPECT_EQ(Scenes::Current(), SceneNames::intro) << "the second half of the bar takes two seconds";
    EXPECT_GT(Bar(), 0.9f);
    WaitForTown();
    EXPECT_TRUE(Prefs::Has("fb_first_intro_end"));
    EXPECT_EQ(Statics::SCENE_ID, Statics::townSceneId);
}

TEST_F(LaunchTest, ServicesThatFailAndAnswerLateStillLetTheTownOpen) {
    const ServiceFaults failing{.fail = true, .lateFrames = 30, .offline = true};
    AnalyticsLog::faults = PosterAdService::faults = CloudFolderService::faults = failing;
    EnterTown();
    AnalyticsLog::faults = PosterAdService::faults = CloudFolderService::faults = {};
    EXPECT_EQ(Statics::SCENE_ID, Statics::townSceneId);
    EXPECT_FALSE(SocialManager::Instance->IsLogin());
}

TEST_F(LaunchTest, ARestartThroughTheLogoBootsANewStartUpObject) {
    EnterTown();
    const Handle<GameBuilderEssential> first = GameBuilderEssential::Instance;
    LoadingScreenManager::Instance->LoadGameScene(SceneNames::logo);
    WaitForScene(SceneNames::intro);
    WaitForTown();
    EXPECT_FALSE(first);
    EXPECT_TRUE(GameBuilderEssential::Instance->IsInitialized());
    Play("expect-no LoadingScreen/Iris");
}

TEST_F(LaunchTest, ACopyOfTheStartUpObjectHidesNothing) {
    EnterTown();
    Assets::Get<Template>("Templates/Essential/Essential").Instantiate();
    Play("wait 0.1");
    ASSERT_EQ(Stage::FindAll("Essential/Overlays").size(), 1u);
    EXPECT_TRUE(Stage::FindAll("Essential/Overlays")[0]->IsActive());
}

TEST_F(LaunchTest, ASecondSceneChangeIsDroppedAndAReturnFadesFromBlack) {
    AddContent("Scenes/Elsewhere.json", R"({ "children": [] })");
    EnterTown();
    LoadingScreenManager::Instance->LoadGameScene("Elsewhere");
    LoadingScreenManager::Instance->LoadGameScene(SceneNames::logo);
    Play("wait 0.9\nexpect LoadingScreen/Logo");
    EXPECT_EQ(Scenes::Current(), SceneNames::town);
    WaitForScene("Elsewhere");
    Play("wait 2\nexpect-no LoadingScreen/Iris");

    Scenes::Load(SceneNames::town);
    Play("wait 0.5");
    const Object& cover = *Stage::FindAll("BlackCover").at(0);
    EXPECT_TRUE(cover.IsActive());
    EXPECT_NEAR(cover.Require<CanvasGroup>().alpha, 0.5f, 0.05f);
    Play("wait 0.6");
    EXPECT_FALSE(cover.IsActive());
}

}  // namespace
