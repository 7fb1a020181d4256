/*
 * Drives the popup manager inside a small interface built from test templates, and checks what
 * opening and closing do to the popups themselves and to what lies around them: the displays, the
 * navigation, the world camera, the sounds and the back key. The fixture sets up the templates,
 * the scene and the event counters before each test. A test then opens popups by type, closes them
 * from code or by simulated taps and keys, and reads the result from the manager's list, a probe
 * component and the scene objects. Closed popups stay in that list, marked as pooled, so a test
 * can still look at one after it has closed.
 */
#include <functional>

#include "core/backkey/BackKeyManager.h"
#include "engine/assets/Schema.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/input/Input.h"
#include "engine/input/Pointers.h"
#include "support/EngineTest.h"
#include "ui/alerts/UIPopupAlert.h"
#include "ui/displays/GameUIManager.h"
#include "ui/popup/PopupEvents.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/UIPopupBehaviour.h"

namespace {

// Counts what a popup's template binds to it.
class PopupProbe final : public Component {
public:
    // Makes both methods known by name, which is how the template's "PopupProbe.Init" and
    // "PopupProbe.Hidden" find them.
    static void Describe(Schema<PopupProbe>& schema) {
        schema.Method("Init", &PopupProbe::Init);
        schema.Method("Hidden", &PopupProbe::Hidden);
    }
    void Init() { ++inits; }
    void Hidden() { ++hides; }

    int inits = 0;
    int hides = 0;
};

class PopupTest : public EngineTest, public Tracked {
protected:
    PopupTest() {
        // The fixture is built anew for each test, while the registry may still hold the type from
        // an earlier one.
        if (!TypeRegistry::Get().Find("PopupProbe")) TypeRegistry::Get().Add<PopupProbe>();
        AddContent("Templates/Test/Probe.json", R"({ "extends": "Templates/UI/Popup", "name": "ProbePopup",
            "UIPopupBehaviour": { "useAlwaysInit": false, "initEvent": "PopupProbe.Init", "hideEvent": "PopupProbe.Hidden" },
            "PopupProbe": {} })");
        // The exception to the defaults: it asks for no navigation, and a tap on its backdrop does
        // not close it.
        AddContent("Templates/Test/Bare.json", R"({ "extends": "Templates/UI/Popup", "name": "BarePopup",
            "UIPopupBehaviour": { "useNavigation": false, "useBackgroundClickHide": false } })");
        // Quest and Mail share one template and differ only in isMultiple, so a difference in how
        // many instances they make comes from that flag. Cloud must stay without a row, since a
        // test relies on it.
        AddContent("Templates/Test/Popups.json", R"({ "class": "GameBuilderPopupSettings", "Popups": [
            { "type": "Quest", "template": "Templates/Test/Probe" },
            { "type": "Notice", "template": "Templates/Test/Bare" },
            { "type": "Mail", "template": "Templates/Test/Probe", "isMultiple": true },
            { "type": "Alert", "template": "Templates/UI/Popups/Alert", "isOverlay": true } ] })");
        Spawn(R"({ "BackKeyManager": {} })");
        interface = &Spawn(R"({ "extends": "Templates/Scenes/Interface", "children": [
            { "name": "Popups", "PopupManager": { "popupSettings": "Templates/Test/Popups" } },
            { "name": "UIManager", "GameUIManager": { "cameraWorld": "CameraInput" } },
            { "name": "CameraInput" } ] })");
        // Puts the displays in the town's state, where the world display takes input. The counters
        // subscribe only after this, so they start from zero whatever this step raises.
        GameUIManager::Instance->SettingWorld();
        PopupEvents::OnPopupShown.Subscribe(this, [this] { ++shown; });
        PopupEvents::OnPopupHidden.Subscribe(this, [this] { ++hidden; });
        Frames();
    }

    static PopupManager& Manager() { return *PopupManager::Instance; }
    // The type needs a row in the settings, or the list may be empty and has no last element. The
    // last element is the popup just shown when it is new or the only one. A test that reopens an
    // older popup among several keeps its earlier reference instead.
    UIPopupBehaviour& Open(PopupType type) {
        Manager().Show(type);
        return *Manager().Popups().back();
    }
    Object& Find(std::string_view path) const { return *interface->Find(path); }
    CanvasGroup& WorldDisplay() const { return Find("MainCanvas/HUDWorld").Require<CanvasGroup>(); }

    // Press and release fall in different frames, so the press is handled before the release
    // arrives.
    void Tap(Vec2 point) {
        Input::SendPointerButton(true, point);
        Frames();
        Input::SendPointerButton(false, point);
        Frames(2);
    }
    // Unlike a tap, the key goes down and up before the next frame runs.
    void PressEscape() {
        Input::SendKey(Key::Escape, true);
        Input::SendKey(Key::Escape, false);
        Frames(2);
    }

    Object* interface = nullptr;
    int shown = 0;
    int hidden = 0;
};

TEST_F(PopupTest, ABackdropTapClosesOnlyWhereAllowedAndNeverReachesWhatLiesBehind) {
    UIPopupBehaviour& probe = Open(PopupType::Quest);
    Frames();
    const Vec2 beside{20, 20};
    Tap(beside);
    EXPECT_TRUE(probe.InPool());

    UIPopupBehaviour& bare = Open(PopupType::Notice);
    Frames();
    // The backdrop lies on top even where it may not close the popup, so it still takes the tap.
    EXPECT_EQ(Pointers::TopAt(beside)->Name(), "Button_Background");
    Tap(beside);
    EXPECT_FALSE(bare.InPool());

    // A tap on the content itself keeps an ordinary popup open.
    Open(PopupType::Quest);
    Frames();
    Tap(probe.Owner().Find("Panel")->WorldRect().Centre());
    EXPECT_FALSE(probe.InPool());
}

TEST_F(PopupTest, EachWayOfClosingMakesTheOneCloseSound) {
    Spawn(R"({ "GameAudioManager": {} })");
    Frames();
    const auto closing = [&](const std::function<void(UIPopupBehaviour&)>& close) {
        UIPopupBehaviour& popup = Open(PopupType::Quest);
        Frames();
        // Throws away what sounded on opening, so that only the closing is heard below.
        Audio::TakeSounded();
        close(popup);
        EXPECT_TRUE(popup.InPool());
        std::vector<std::string> clips;
        for (const Audio::Sounding& sound : Audio::TakeSounded()) clips.push_back(sound.clip);
        return clips;
    };
    // Whole lists are compared, so a close sound played twice fails just as a missing one does.
    const std::vector<std::string> once{"Audio/Effects/popup-close"};
    EXPECT_EQ(
        closing([&](UIPopupBehaviour& popup) { Tap(popup.Owner().Find("Panel/CloseButton")->WorldRect().Centre()); }),
        once)
        << "the close button";
    EXPECT_EQ(closing([&](UIPopupBehaviour&) { PressEscape(); }), once) << "the back key";
    EXPECT_EQ(closing([&](UIPopupBehaviour&) { Tap({20, 20}); }), once) << "a tap beside it";
    EXPECT_THAT(closing([](UIPopupBehaviour& popup) { popup.Hide(); }), testing::IsEmpty())
        << "a popup that closes itself after a choice leaves the sound to the choice";
}

TEST_F(PopupTest, TheBackdropDefaultsToBlackAtAlpha240) {
    // Does not extend the common popup template, so the backdrop's colour and button have to come
    // from the behaviour itself.
    AddContent("Templates/Test/Plain.json",
               R"({ "layer": "UI", "anchor": "fill", "UIPopupBehaviour": { "root": "." } })");
    const Object& popup = Spawn(R"({ "extends": "Templates/Test/Plain" })", &Find("Popups/PopupRoot"));
    const Color color = popup.Require<Image>().color;
    EXPECT_EQ(color, Color(0, 0, 0, 240 / 255.0f));
    EXPECT_EQ(popup.Children().front()->Name(), "Button_Background");
}

TEST_F(PopupTest, ShowingTwiceInitsOnceAndHidingTwiceRunsTheHideEventOnce) {
    UIPopupBehaviour& probe = Open(PopupType::Quest);
    // The popup is already open: it is neither made nor initialised again, yet the shown event is
    // raised a second time.
    Open(PopupType::Quest);
    const PopupProbe& counts = probe.Owner().Require<PopupProbe>();
    EXPECT_EQ(counts.inits, 1);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Manager().Popups().size(), 1u);

    probe.Hide();
    // The template's hide event is skipped for a popup already closed, but the manager-wide hidden
    // event is still raised, hence 1 and 2 below.
    probe.Hide();
    EXPECT_EQ(counts.hides, 1);
    EXPECT_EQ(hidden, 2);
}

TEST_F(PopupTest, TheDisplaysFadeUnderTheFirstPopupAndComeBackAfterTheLast) {
    UIPopupBehaviour& first = Open(PopupType::Quest);
    // Input stops at once, while the alpha takes time to reach 0.
    EXPECT_FALSE(WorldDisplay().takesInput);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(WorldDisplay().alpha, 0);

    UIPopupBehaviour& second = Open(PopupType::Notice);  // Asks for no navigation, but comes second.
    EXPECT_TRUE(Find("MainCanvas/Navigation").IsActiveSelf());
    // One popup is still open, so the displays must stay off until the second closes.
    first.Hide();
    EXPECT_FALSE(WorldDisplay().takesInput);
    second.Hide();
    EXPECT_TRUE(WorldDisplay().takesInput);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(WorldDisplay().alpha, 1);
}

TEST_F(PopupTest, OnlyThePopupThatOpensFirstDecidesTheNavigation) {
    Open(PopupType::Notice);
    EXPECT_FALSE(Find("MainCanvas/Navigation").IsActiveSelf());
    // This type would show the navigation if it came first. Coming second, it leaves it hidden.
    Open(PopupType::Quest);
    EXPECT_FALSE(Find("MainCanvas/Navigation").IsActiveSelf());
    Manager().AllClose();
    EXPECT_TRUE(Find("MainCanvas/Navigation").IsActiveSelf());
}

TEST_F(PopupTest, AMultipleTypeMakesAnInstancePerOpenOneAndReusesAClosedOne) {
    UIPopupBehaviour& first = Open(PopupType::Mail);
    Open(PopupType::Mail);
    Open(PopupType::Mail);
    EXPECT_EQ(Manager().Popups().size(), 3u);
    EXPECT_EQ(Manager().PopupCount(), 3);

    first.Hide();
    // The closed instance is taken again instead of making a fourth, so the list stays at three.
    Manager().Show(PopupType::Mail);
    EXPECT_FALSE(first.InPool());
    EXPECT_EQ(Manager().Popups().size(), 3u);
    // Drawn above the other two.
    EXPECT_EQ(first.Owner().SiblingIndex(), 2);
}

TEST_F(PopupTest, TheBackKeyClosesTheNewestPopupFirst) {
    UIPopupBehaviour& older = Open(PopupType::Quest);
    UIPopupBehaviour& newer = Open(PopupType::Notice);
    PressEscape();
    EXPECT_TRUE(newer.InPool());
    EXPECT_FALSE(older.InPool());
    PressEscape();
    EXPECT_TRUE(older.InPool());
}

TEST_F(PopupTest, AllCloseRestoresTheDisplaysEvenWhenNothingWasOpen) {
    Open(PopupType::Quest).Hide();
    // Switched off by hand with no popup open, so only AllClose can turn it on again.
    WorldDisplay().takesInput = false;
    Manager().AllClose();
    EXPECT_TRUE(WorldDisplay().takesInput);
}

TEST_F(PopupTest, ATypeWithoutARowOpensNothing) {
    Manager().Show(PopupType::Cloud);
    EXPECT_TRUE(Manager().Popups().empty());
    EXPECT_TRUE(WorldDisplay().takesInput);
}

TEST_F(PopupTest, EachAlertShowsItsOwnRecordAndRunsItsOwnAnswer) {
    std::vector<std::string> answers;
    Manager().ShowAlert(
        {.message = "First?", .no = "No", .yes = "Yes", .yesEvent = [&] { answers.push_back("first"); }});
    // Alert is not a multiple type, so this reuses the open instance and its record replaces the
    // first one. A tap on yes must then run "second" alone.
    Manager().ShowAlert({.message = "Second?",
                         .no = "Nope",
                         .yes = "Sure",
                         .yesEvent = [&] { answers.push_back("second"); },
                         .yesAd = true});
    const Object& alert = Manager().Popups().back()->Owner();
    EXPECT_EQ(Manager().Popups().size(), 1u);
    EXPECT_EQ(alert.Find("Panel/Body/Message")->Require<Text>().GetText(), "Second?");
    // With yesAd set, the button shows its Ticket look in place of the Plain one.
    EXPECT_FALSE(alert.Find("Panel/Body/YesButton/Plain")->IsActiveSelf());
    EXPECT_TRUE(alert.Find("Panel/Body/YesButton/Ticket")->IsActiveSelf());

    Frames();
    Tap(*Pointers::TapPoint(*alert.Find("Panel/Body/YesButton")));
    EXPECT_THAT(answers, testing::ElementsAre("second"));
    EXPECT_TRUE(Manager().Popups().back()->InPool());

    // No answer at all is fine too.
    Manager().ShowAlert({.message = "Third?"});
    Frames();
    Tap(*Pointers::TapPoint(*alert.Find("Panel/Body/NoButton")));
    // Still one answer: the no button runs nothing left over from the record before.
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(PopupTest, TheWorldCameraIsOffUnderAPopupAndStaysOffInARoom) {
    const Object& camera = Find("CameraInput");
    UIPopupBehaviour& popup = Open(PopupType::Quest);
    EXPECT_FALSE(camera.IsActiveSelf());
    popup.Hide();
    EXPECT_TRUE(camera.IsActiveSelf());

    // Setting a display up closes what is open.
    Open(PopupType::Quest);
    GameUIManager::Instance->SettingRoom();
    // PopupCount leaves out closed popups, unlike the size of Popups().
    EXPECT_EQ(Manager().PopupCount(), 0);
    EXPECT_FALSE(camera.IsActiveSelf());
    Open(PopupType::Quest).Hide();
    // Closing the last popup turns the camera on again only in the town, not in a room.
    EXPECT_FALSE(camera.IsActiveSelf());
}

TEST_F(PopupTest, TheIntroShowsTheTownsDisplayButLetsNothingBePressedUntilTheTown) {
    GameUIManager::Instance->SettingIntro();
    // Being shown and taking input are separate: the display's object is active while its canvas
    // group refuses input.
    EXPECT_TRUE(Find("MainCanvas/HUDWorld").IsActive());
    EXPECT_TRUE(Find("MainCanvas/HUDIntro").IsActive());
    EXPECT_FALSE(WorldDisplay().takesInput);
    EXPECT_FALSE(Find("CameraInput").IsActiveSelf());
    GameUIManager::Instance->SettingWorld();
    EXPECT_TRUE(WorldDisplay().takesInput);
    EXPECT_FALSE(Find("MainCanvas/HUDIntro").IsActive());
}

}  // namespace
