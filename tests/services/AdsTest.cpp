/*
 * Tests the ad code at two levels. AdsTest goes through AdsManager with the poster service and a
 * recording listener, so it sees what the player and the caller get: toasts, callbacks, paused
 * sound and held input. AdControllerTest puts a scripted service under AdController, where loads,
 * openings, closings and rewards happen only when the test says so, which makes rare orders of
 * events repeatable. In both, the states passed to the caller gather in "heard" in the order they
 * came.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/input/Pointers.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Template.h"
#include "services/ads/AdController.h"
#include "services/ads/AdSettings.h"
#include "services/ads/AdsManager.h"
#include "services/ads/PosterAd.h"
#include "services/ads/PosterAdService.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = AdCallbackState;

// The game's side, as a test sees it.
struct Listener final : IAdsListener {
    bool IsRemoveAd() override { return removed; }
    std::vector<AdUnit> CreateAdUnits() override {
        // None of these units is called "Nowhere", the name the tests use for a unit that does not
        // exist.
        return {{"Rewarded", AdType::Reward, "poster-reward", ""},
                {"Strip", AdType::Banner, "poster-banner", ""},
                {"Break", AdType::Interstitial, "poster-break", ""}};
    }
    void LoadingAd() override { toasts.push_back("LoadingAdMsg"); }
    void NetworkError() override { toasts.push_back("NetErrorMsg"); }
    void ShownAd(const std::string& id, const std::string& tag) override { shown.push_back(id + "/" + tag); }

    bool removed = false;
    // Each entry in "shown" is the unit's id and the caller's tag joined by a slash, such as
    // "Rewarded/10".
    std::vector<std::string> toasts, shown;
};

class AdsTest : public EngineTest {
protected:
    AdsTest() {
        // The faults are static and would carry over from one test to the next, so they are
        // cleared both here and in the destructor.
        PosterAdService::faults = {};
        Spawn(R"({ "BackKeyManager": {} })");
        Assets::Get<Template>("Templates/Essential/Services").Instantiate();
        Frames();
        auto made = std::make_unique<Listener>();
        // The plain pointer is taken before the move, because the manager owns the listener
        // afterwards and "made" is then empty.
        listener = made.get();
        AdsManager::Instance->Init(std::move(made));
    }
    ~AdsTest() override { PosterAdService::faults = {}; }

    // Shows the rewarded unit and notes what the caller hears.
    void Show(const std::string& unit = "Rewarded") {
        AdsManager::Instance->Show(unit, "10", [this](State state) { heard.push_back(state); });
    }
    // The request is answered over the next frames and not inside the call, so a Show() directly
    // after RequestAll() could find nothing ready.
    void Loaded() {
        AdsManager::Instance->RequestAll();
        Frames(2);
    }
    PosterAd* Poster() const { return PosterAdService::Instance->Showing(); }
    void Tap(Vec2 point) {
        Input::SendPointerButton(true, point);
        Frames();
        Input::SendPointerButton(false, point);
        Frames(2);
    }
    // The key is held for one frame so that the press is seen before the release, and two more
    // frames let the closing take effect.
    void Escape() {
        Input::SendKey(Key::Escape, true);
        Frames();
        Input::SendKey(Key::Escape, false);
        Frames(2);
    }

    Listener* listener = nullptr;
    std::vector<State> heard;
};

TEST_F(AdsTest, APosterWatchedToItsEndPaysOnceAndHoldsTheSoundMeanwhile) {
    Loaded();
    Show();
    ASSERT_TRUE(Poster());
    Frames(2);
    EXPECT_THAT(heard, ElementsAre(State::Opening));
    EXPECT_TRUE(Audio::IsPaused());

    // Just over five seconds is enough for the poster to count as watched, and closing it after
    // that pays.
    Wait(5.1f);
    EXPECT_TRUE(Poster()->Watched());
    Poster()->Close();
    Frames(2);
    EXPECT_THAT(heard, ElementsAre(State::Opening, State::Success));
    EXPECT_THAT(listener->shown, ElementsAre("Rewarded/10"));
    EXPECT_FALSE(Audio::IsPaused());
    EXPECT_THAT(listener->toasts, IsEmpty());
    Frames();
    EXPECT_FALSE(Poster());
}

TEST_F(AdsTest, APosterClosedEarlyPaysNothingAndTheNextOneLoads) {
    Loaded();
    Show();
    Wait(2);
    Escape();
    Frames(3);
    // An early close reaches the caller as neither success nor failure as long as the next ad
    // loads: it hears the opening and nothing more.
    EXPECT_THAT(heard, ElementsAre(State::Opening));
    EXPECT_THAT(listener->shown, IsEmpty());
    EXPECT_FALSE(Audio::IsPaused());

    heard.clear();
    Show();
    EXPECT_TRUE(Poster()) << "a new poster was loaded at the close";
}

TEST_F(AdsTest, APosterClosedEarlyWhoseReloadFailsTellsThePlayer) {
    Loaded();
    Show();
    Wait(2);
    // The fault is set while the poster is already up, so it hits only the load that the closing
    // starts. Set before Show(), it would make the showing itself fail.
    PosterAdService::faults.fail = true;
    Escape();
    Frames(3);
    EXPECT_THAT(listener->toasts, ElementsAre("LoadingAdMsg"));
    EXPECT_THAT(listener->shown, IsEmpty());
    EXPECT_FALSE(Audio::IsPaused());
}

TEST_F(AdsTest, APosterTakesEveryInputUntilItHasClosed) {
    Object& below = Spawn(R"({ "layer": "UI", "Canvas": {}, "children": [
        { "name": "Collect", "anchor": "fill", "Image": {}, "Button": {} } ] })");
    Loaded();
    Show();
    const Vec2 middle(Screen::Width() / 2.0f, Screen::Height() / 2.0f);
    // No frame runs between Show() and this check, so the poster must cover the full-screen button
    // at once, within the same frame.
    ASSERT_NE(Pointers::TopAt(middle), nullptr);
    EXPECT_FALSE(Pointers::TopAt(middle)->IsWithin(*below.Find("Collect")));
    EXPECT_TRUE(Pointers::TopAt(middle)->IsWithin(Poster()->Owner()));
}

TEST_F(AdsTest, WithoutAnAdReadyThePlayerIsToldAndTheCallerHearsNothing) {
    struct Case {
        bool offline;
        std::string unit;
        const char* toast;
    };
    // The last case must stay last: its Show() finds no ad but starts a load, which finishes in
    // the three frames after it and gives the Show() below the loop its poster.
    for (const Case& example : {Case{true, "Rewarded", "NetErrorMsg"}, Case{false, "Nowhere", "LoadingAdMsg"},
                                Case{false, "Rewarded", "LoadingAdMsg"}}) {
        PosterAdService::faults.offline = example.offline;
        listener->toasts.clear();
        Show(example.unit);
        Frames(3);
        EXPECT_THAT(listener->toasts, ElementsAre(example.toast)) << example.unit;
        EXPECT_THAT(heard, IsEmpty());
        EXPECT_FALSE(Poster());
    }
    Show();
    EXPECT_TRUE(Poster()) << "asking for it loaded one";
}

TEST_F(AdsTest, ABannerIsNeverShownAsAFullScreenAd) {
    Loaded();
    Show("Strip");
    Frames(3);
    EXPECT_THAT(heard, IsEmpty());
    // A banner unit is passed over without a word: no state for the caller and no toast for the
    // player.
    EXPECT_THAT(listener->toasts, IsEmpty());
}

TEST_F(AdsTest, ABannerTellsItsHeightOnceItIsUpAndNoneOnceItIsGone) {
    std::vector<float> heights;
    // Subscribed before the banner is switched on, since the first report is a height of 0 and
    // would otherwise be missed. The real height follows once the banner is up.
    AdController::OnAdBanner.Subscribe(&PosterAdService::Instance->Owner(),
                                       [&](float height) { heights.push_back(height); });
    AdsManager::Instance->SetActiveBanner(true);
    Frames(2);
    ASSERT_EQ(heights.size(), 2u);
    EXPECT_EQ(heights[0], 0);
    EXPECT_GT(heights[1], 0);
    EXPECT_TRUE(PosterAdService::Instance->Owner().Find("PosterBanner"));
    AdsManager::Instance->SetActiveBanner(false);
    Frames();
    EXPECT_FALSE(PosterAdService::Instance->Owner().Find("PosterBanner"));
}

TEST_F(AdsTest, AnAdThatFailsToShowLiftsThePauseAndLoadsAgain) {
    Loaded();
    // The ad has loaded by now, so the fault strikes when it is shown and not when it is
    // requested.
    PosterAdService::faults.fail = true;
    Show();
    EXPECT_TRUE(Poster()) << "it holds the input until the failure is known";
    Frames(2);
    EXPECT_FALSE(Audio::IsPaused());
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(listener->toasts, ElementsAre("LoadingAdMsg"));

    // The fault has to go before the new request, because a load made under it fails as well.
    PosterAdService::faults.fail = false;
    AdsManager::Instance->RequestAll();
    Frames(2);
    Show();
    Frames(2);
    EXPECT_THAT(heard, ElementsAre(State::Opening));
}

TEST_F(AdsTest, WithAdsRemovedOrSwitchedOffEveryRequestSucceeds) {
    listener->removed = true;
    // The unit does not exist, yet the caller hears success: with ads removed the answer comes
    // before any look at the unit. Nothing is noted as shown, for no ad was.
    Show("Nowhere");
    EXPECT_THAT(heard, ElementsAre(State::Success));
    EXPECT_THAT(listener->shown, IsEmpty());

    listener->removed = false;
    heard.clear();
    // Left at its defaults, AdSettings has ads off, so the controller makes no wrapper for the
    // three units and even a null unit succeeds. With useAd on, a null unit fails, as a test
    // further down shows.
    AdSettings off;
    AdController controller(off, listener->CreateAdUnits());
    EXPECT_EQ(controller.WrapperCount(), 0u);
    controller.Show(nullptr, [this](State state) { heard.push_back(state); });
    EXPECT_THAT(heard, ElementsAre(State::Success));
}

TEST_F(AdsTest, WithoutAListenerTheManagerMakesTheGamesOwn) {
    // The fixture's listener belongs to the manager, which is given a new one here, so from this
    // point the test reads only "heard".
    AdsManager::Instance->Init(nullptr);
    Show("Nowhere");
    Frames(2);
    EXPECT_THAT(heard, IsEmpty());
}

// A service that does only what it is told, when it is told.
struct ScriptedAd final : FullScreenAd {
    // Good for one showing: once Show() has run, the ad can no longer be shown.
    bool CanShow() const override { return !shown; }
    // Keeps the reward callback without calling it. The test decides if and when it runs, even
    // after the ad has closed.
    void Show(std::function<void()> onReward) override {
        shown = true;
        reward = std::move(onReward);
    }
    void Destroy() override { destroyed = true; }

    bool shown = false, destroyed = false;
    std::function<void()> reward;
};

struct ScriptedService final : AdService {
    // Makes this the service in use for as long as it lives, and the destructor withdraws it so
    // that no pointer to a dead service remains.
    ScriptedService() { Use(this); }
    ~ScriptedService() { Use(nullptr); }

    // Only stores the callback, so the size of "loads" is the number of requests still waiting for
    // an answer.
    void Load(AdType, const std::string&, AdScreenOrientation, Loaded done) override { loads.push_back(done); }
    std::shared_ptr<BannerAd> MakeBanner(const std::string&) override { return nullptr; }
    // Consent and start-up are answered inside the call, so a controller needs no frames to pass
    // before it can load.
    void RequestConsent(std::function<void(bool)> done) override { done(true); }
    void Initialize(std::function<void()> done) override { done(); }
    bool IsReachable() const override { return true; }
    std::string TestUnitId(AdType) const override { return "test"; }

    // Answers the oldest waiting load with a fresh ad and returns it for the test to drive. The
    // callback is copied out and removed before it is called, because it may start another load,
    // which would change the list under it. At least one load must be waiting.
    std::shared_ptr<ScriptedAd> Answer() {
        auto ad = std::make_shared<ScriptedAd>();
        Loaded done = loads.front();
        loads.erase(loads.begin());
        done(ad, {});
        return ad;
    }
    void Refuse() {
        Loaded done = loads.front();
        loads.erase(loads.begin());
        // A null ad with a reason is how a failed load is reported.
        done(nullptr, "refused");
    }

    std::vector<Loaded> loads;
};

class AdControllerTest : public EngineTest {
protected:
    AdControllerTest() {
        settings.useAd = true;
        // Both locks are static and survive the controller that set them, so a test of app-open
        // ads could otherwise leave the next one locked.
        AdController::SetLockAppOpen(false);
        AdController::SetOnceLockAppOpen(false);
    }

    // Every callback made here writes to the same list, so the states from several showings can be
    // checked together and in order.
    AdCallback Note() {
        return [this](State state) { heard.push_back(state); };
    }

    AdSettings settings;
    // Being a member, the service is in place before a test builds its controller and is still
    // there when that local controller is destroyed.
    ScriptedService service;
    std::vector<State> heard;
};

TEST_F(AdControllerTest, AnAdClosedBeforeItsRewardWhoseReloadFailsTellsTheCallerOnce) {
    AdController controller(settings, {{"R", AdType::Reward, "r", ""}});
    const AdUnit unit{"R", AdType::Reward, "r", ""};
    controller.Request(&unit);
    controller.Request(&unit);
    ASSERT_EQ(service.loads.size(), 1u) << "a second request while loading starts nothing";
    const std::shared_ptr<ScriptedAd> ad = service.Answer();

    controller.Show(&unit, Note());
    ad->onOpened();
    ad->onClosed();
    // Answer() had emptied the list, so the load refused here can only be the one that onClosed()
    // started. The failure is told to the caller now and not at the close.
    service.Refuse();
    EXPECT_THAT(heard, ElementsAre(State::Opening, State::Fail));
    // The caller was let go: a reward that comes after all finds nobody to pay.
    ad->reward();
    EXPECT_THAT(heard, ElementsAre(State::Opening, State::Fail));
}

TEST_F(AdControllerTest, UnknownUnitsFailAndBannersAreSilent) {
    AdController controller(settings, {{"B", AdType::Banner, "b", ""}});
    const AdUnit missing{"M", AdType::Reward, "m", ""}, banner{"B", AdType::Banner, "b", ""};
    controller.Show(&missing, Note());
    controller.Show(nullptr, Note());
    controller.Show(&banner, Note());
    // Three showings leave two states: the unit the controller was not given and the null one
    // fail, and the banner adds nothing.
    EXPECT_THAT(heard, ElementsAre(State::Fail, State::Fail));
}

TEST_F(AdControllerTest, AnAppOpenAdIsSkippedOnceAfterAFullScreenAdAndExpiresAfterFourHours) {
    AdController controller(settings, {{"A", AdType::AppOpen, "a", ""}});
    const AdUnit unit{"A", AdType::AppOpen, "a", ""};
    controller.RequestAll();
    std::shared_ptr<ScriptedAd> ad = service.Answer();

    // Marks a full-screen ad as open. The showing below is then turned into a new load, and the
    // first ad stays unshown.
    AdController::AdPause(true);
    controller.Show(&unit, Note());
    EXPECT_TRUE(service.loads.size() == 1u && !ad->shown) << "locked while a full-screen ad is open: it reloads";
    ad = service.Answer();
    AdController::AdPause(false);
    controller.Show(&unit, Note());
    EXPECT_FALSE(ad->shown) << "the one show after a full-screen ad is skipped";
    // The skipped showing did not use up the ad, so this second call shows the very same one.
    controller.Show(&unit, Note());
    EXPECT_TRUE(ad->shown);

    ad->onClosed();
    ad = service.Answer();
    // The ad was loaded just before, so it is now 14,401 seconds old, one second past the four
    // hours.
    Clock::Advance(4 * 3600 + 1);
    controller.Show(&unit, Note());
    EXPECT_FALSE(ad->shown);
    EXPECT_EQ(service.loads.size(), 1u) << "an expired ad is loaded again";
    // Neither showing, skipping nor expiry of an app-open ad is passed on to the caller.
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
