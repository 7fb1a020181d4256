/*
 * Launches the whole game, plays it with short scripts and checks what is on screen and in the
 * saved data on the way. Options and extra content are set before the launch, because the boot
 * reads them; after that a test alternates between playing time and looking at the scene, the
 * overlays and the manager singletons. The usual path leads from the intro scene, whose bar waits
 * for the boot, to the town with its logo, and the fixture's helpers wait along that path.
 */
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/notices/GameEventNotice.h"
#include "GameBuilder/user/UserManager.h"
#include "core/faders/LoadingScreenManager.h"
#include "core/faders/ScreenFaderManager.h"
#include "core/scenes/Statics.h"
#include "core/time/TimeManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/TempFolder.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "launch/GameBuilderEssential.h"
#include "support/GameTest.h"
#include "world/daynight/GameBuilderTimeSettings.h"

namespace {

class LaunchTest : public GameTest {
protected:
    void EnterTown() {
        Launch();
        WaitForTown();
    }

    // The extra 3.5 seconds let the logo shown on arrival go away, so that the town's own buttons
    // can be tapped afterwards.
    void WaitForTown() {
        WaitForScene(SceneNames::town);
        Play("wait 3.5");
    }

    // WaitFor gives up silently, so the assertion after it is what reports a scene that never
    // came.
    void WaitForScene(std::string_view name) {
        WaitFor([&] { return Scenes::Current() == name; });
        ASSERT_EQ(Scenes::Current(), name);
    }

    // Reads a fill between 0 and 1. The at(0) throws when no bar is on the stage, so call this
    // only during the intro.
    static float Bar() { return Stage::FindAll("HUDIntro/Bar/Fill").at(0)->Require<Image>().fillAmount; }

    // Looks at the condition before each step, so one that already holds costs no game time. The
    // limit of 2000 steps of 0.016 seconds is 32 seconds of play, after which it returns whether
    // or not the condition holds.
    template <class Condition>
    void WaitFor(Condition condition) {
        for (int frame = 0; frame < 2000 && !condition(); ++frame) Play("wait 0.016");
    }
};

TEST_F(LaunchTest, TheBootWaitsForHalfTheBarAndTheTownForTheRest) {
    Launch();
    Play("wait 1.9");
    EXPECT_EQ(Scenes::Current(), SceneNames::intro);
    // The bar gains a quarter a second: 1.9 / 4 = 0.475, just short of the half where it stops for
    // the boot.
    EXPECT_NEAR(Bar(), 0.475f, 0.01f);
    EXPECT_FALSE(GameBuilderEssential::Instance->IsInitialized());
    EXPECT_FALSE(Prefs::Has("s"));

    WaitFor([] { return GameBuilderEssential::Instance->IsInitialized(); });
    EXPECT_NEAR(Bar(), 0.5f, 0.01f) << "the bar stands still while the game boots";
    EXPECT_TRUE(Prefs::Has("fb_first_intro_start"));
    EXPECT_FALSE(Prefs::Has("fb_first_intro_end"));
    Play("wait 1.9");
    EXPECT_EQ(Scenes::Current(), SceneNames::intro) << "the second half of the bar takes two seconds";
    // Another 1.9 seconds bring the bar from 0.5 to about 0.975, so the intro is still the current
    // scene.
    EXPECT_GT(Bar(), 0.9f);
    WaitForScene(SceneNames::town);
    Play("wait 0.6\nexpect HUDLogo/Logo\nwait 3\nexpect-no HUDLogo\nexpect HUDWorld/BuildButton");
    EXPECT_TRUE(Prefs::Has("fb_first_intro_end"));
    EXPECT_EQ(Statics::SCENE_ID, Statics::townSceneId);
}

TEST_F(LaunchTest, ACounterTappedWhileTheGameBootsOpensNothing) {
    Launch();
    // The tap comes 1 second in and the check at 1.5, both before the bar reaches its half at 2
    // seconds, which the next line confirms by finding the game not yet booted.
    Play("wait 1\ntap GemCounter\nwait 0.5\nexpect-no ShopPopup");
    EXPECT_FALSE(GameBuilderEssential::Instance->IsInitialized());
    WaitForTown();
    // The same tap must work later; otherwise the first half would also pass with a counter that
    // never opens anything.
    Play("tap GemCounter\nuntil ShopPopup/Panel");
}

TEST_F(LaunchTest, TheTownsDayAdvancesWithTheGameClock) {
    EnterTown();
    // Held by reference, so the second reading of CurrentTime below sees the value as it has moved
    // on.
    const GameBuilderTimeSettings& day = GameDatabase::Instance->TimeSettings();
    const float before = day.CurrentTime;
    Play("wait 2");
    EXPECT_NEAR(day.CurrentTime - before, 2 * day.TimeSpeed, 0.05f);
}

TEST_F(LaunchTest, AnEventNoticeWithoutItsPopupDoesNotHoldTheLaunch) {
    // The settings list a template for the Alert popup alone, which leaves the notice added below
    // with nothing to open.
    AddContent("Database/Settings/Popup_SETTINGS.json", R"({ "class": "GameBuilderPopupSettings", "ID": 1,
        "entryName": "Popup_SETTINGS", "Popups": [ { "type": "Alert", "template": "Templates/UI/Popups/Alert" } ] })");
    AddContent("Database/EventNotices/controls.json", R"({ "class": "GameEventNotice", "ID": 1,
        "entryDisplayName": "EventNotice_Controls", "IsActive": true })");
    EnterTown();
    EXPECT_TRUE(GameDatabase::Instance->EventNotices().Get(1).IsShow());
}

// A reset fills the ad tickets, so a ticket spent after it shows that no second reset followed.
TEST_F(LaunchTest, TheDayResetsOnceAtMidnightAndOnceForAnyNumberOfDaysAway) {
    // Half a minute before midnight. Reaching the town uses up some of it, so one second later the
    // countdown shows between 10 and 29 seconds.
    options.now = *Clock::Parse("2026-03-01T23:59:30Z");
    EnterTown();
    UserManager& user = *UserManager::Instance;
    EXPECT_EQ(user.AccessDate(), "2026-03-01 00:00:00");
    std::string countdown;
    GameDatabase::Instance->TimeSettings().OnTimeDailyTimer.Subscribe(
        &user, [&](const std::string& left) { countdown = left; });
    Play("wait 1");
    EXPECT_THAT(countdown, testing::MatchesRegex("00:00:[12][0-9]"));

    // 25 seconds are more than the countdown had left in most of that range, and the new countdown
    // then starts just under 24 hours.
    Play("wait 25");
    EXPECT_EQ(user.AccessDate(), "2026-03-02 00:00:00");
    EXPECT_THAT(countdown, testing::StartsWith("23:59:"));
    // Spending a ticket leaves the count below full; a second reset within the next 3 seconds
    // would fill it again and fail the comparison.
    ASSERT_TRUE(user.UseTVHouseTicket());
    const int tickets = user.GetTVHouse().ticketCount;
    Play("wait 3");
    EXPECT_EQ(UserManager::Instance->GetTVHouse().ticketCount, tickets);

    // Three days pass while the game is closed. The access date goes from March 2 straight to
    // March 5, not one day at a time.
    Restart(3 * 24 * 3600);
    WaitForTown();
    EXPECT_EQ(UserManager::Instance->AccessDate(), "2026-03-05 00:00:00");
}

TEST_F(LaunchTest, AnAccessDayThatCannotBeReadResetsTheDayOnceAndTheGameStarts) {
    const TempFolder saves;
    // The date is in a form that DateTime::Parse refuses, so the boot has no earlier day to
    // compare with and takes the current one.
    saves.Write("foreign.json", R"({ "s": { "accessDate": "3/1/2026 12:00:00 AM" }, "sl": {} })");
    options.saveFile = saves.Path() + "/foreign.json";
    EnterTown();
    EXPECT_EQ(UserManager::Instance->AccessDate(), "2026-03-01 00:00:00");
}

TEST_F(LaunchTest, StartingInTheTownBootsThereWithTheLogoAndTheZoom) {
    options.scene = SceneNames::town;
    Launch();
    Play("until HUDLogo/Logo 5\nwait 3.5\nexpect HUDWorld/BuildButton");
    EXPECT_TRUE(GameBuilderEssential::Instance->IsInitialized());
    EXPECT_EQ(Statics::SCENE_ID, Statics::townSceneId);
}

TEST_F(LaunchTest, ARestartThroughTheLogoBootsANewStartUpObject) {
    EnterTown();
    // A handle turns false once its object is destroyed, which is how the test sees below that the
    // old start-up object is gone.
    const Handle<GameBuilderEssential> first = GameBuilderEssential::Instance;
    LoadingScreenManager::Instance->LoadGameScene(SceneNames::logo);
    // Wait for the intro first: right after the call the town is still current, and WaitForTown
    // alone would take it for the new one.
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
    // One set of overlays means that the copy has gone and the first object has stayed; its
    // overlays must also still be active.
    ASSERT_EQ(Stage::FindAll("Essential/Overlays").size(), 1u);
    EXPECT_TRUE(Stage::FindAll("Essential/Overlays")[0]->IsActive());
}

TEST_F(LaunchTest, ASecondSceneChangeIsDroppedAndAReturnFadesFromBlack) {
    AddContent("Scenes/Elsewhere.json", R"({ "children": [] })");
    EnterTown();
    LoadingScreenManager::Instance->LoadGameScene("Elsewhere");
    // Comes while the first change is still running, so it is dropped: the game ends up in
    // Elsewhere and not in the logo scene.
    LoadingScreenManager::Instance->LoadGameScene(SceneNames::logo);
    // At 0.9 seconds the loading screen already shows its logo while the town is still the current
    // scene behind it.
    Play("wait 0.9\nexpect LoadingScreen/Logo");
    EXPECT_EQ(Scenes::Current(), SceneNames::town);
    WaitForScene("Elsewhere");
    Play("wait 2\nexpect-no LoadingScreen/Iris");

    // Loads the scene directly, without LoadingScreenManager, so the black cover does the fade
    // here. It takes a second: alpha is 0.5 halfway, and after 1.1 seconds the cover is switched
    // off.
    Scenes::Load(SceneNames::town);
    Play("wait 0.5");
    const Object& cover = *Stage::FindAll("BlackCover").at(0);
    EXPECT_TRUE(cover.IsActive());
    EXPECT_NEAR(cover.Require<CanvasGroup>().alpha, 0.5f, 0.05f);
    Play("wait 0.6");
    EXPECT_FALSE(cover.IsActive());
}

}  // namespace
