/*
 * Tests the play script language on a small scene of its own: commands that touch the canvas and
 * the world, messages for failed lines, the state that outlives a restart, seeded random play, and
 * drawing to files. The fixture registers the scene before anything is launched, and each test
 * then launches it and runs scripts through Play(), which returns what the commands print. Objects
 * can be looked up or given handlers only after Launch(), because they belong to the running
 * stage.
 */
#include <filesystem>

#include "engine/assets/Data.h"
#include "engine/base/Log.h"
#include "engine/canvas/Button.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Stage.h"
#include "engine/text/IShowsText.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// A notice over the town's display, and an exit popup that the display's one button opens.
constexpr std::string_view scene = R"json({ "children": [
  { "name": "Camera", "Camera": {} },
  { "name": "Crate", "position": [-4, 0], "BoxCollider": {},
    "PointerTrigger": { "onUp": "Crate:Object.SetActive(false)" } },
  { "name": "Canvas", "Canvas": {}, "children": [
    { "name": "HUDWorld", "anchor": "fill", "children": [
      { "name": "BuildButton", "anchor": "top-left", "size": [300, 150], "Image": {},
        "Button": { "onClick": "ExitPopup:Object.SetActive(true)" } } ] },
    { "name": "Notice", "anchor": "fill", "Image": {}, "children": [
      { "name": "CloseButton", "size": [90, 90], "Image": {},
        "Button": { "onClick": "Notice:Object.SetActive(false)" } } ] },
    { "name": "ExitPopup", "active": false, "anchor": "fill", "Image": {}, "children": [
      { "name": "YesButton", "size": [1500, 900], "Image": {}, "Button": {} } ] } ] } ] })json";

// Gives an object text with quotation marks in it, so that both the matching in "expect" and the
// escaping in the output of "look" are put to the test.
struct Caption final : Component, IShowsText {
    std::string ShownText() const override { return "Build a \"salon\""; }
};

class ScriptTest : public GameTest {
protected:
    ScriptTest() {
        AddContent("Scenes/Trial.json", scene);
        options.scene = "Trial";
    }

    // Throws if no object bears the name, so a misspelt name ends the test at once.
    static Object& Named(std::string_view name) { return *Stage::FindAll(name).at(0); }
    // The handler is a plain function pointer, so a lambda passed here cannot capture anything. It
    // is added beside the action that the scene already gives the button.
    void OnClick(std::string_view name, void (*handler)()) {
        Named(name).Require<Button>().onClick.Subscribe(&Named(name), handler);
    }
};

TEST_F(ScriptTest, PlaysTheCanvasAndTheWorld) {
    Launch();
    Named("BuildButton").Add<Caption>();
    // Only "look" prints, so the result is its one line. The button's 300 by 150 canvas units come
    // out as 200 by 100 in the script's units, and the tap at 20, 20 falls inside that and opens
    // the popup.
    EXPECT_EQ(Play(R"(
        # The notice is in the way.
        town
        expect-no Notice
        hold Crate 0.5
        expect-no Crate
        expect HUDWorld a "salon"
        look
        tap 20 20
        until ExitPopup/YesButton 1)"),
              R"([{"path":"Canvas/HUDWorld/BuildButton","rect":[0,0,200,100],"tappable":true,)"
              R"("text":"Build a \"salon\""}])"
              "\n");
}

TEST_F(ScriptTest, AFailureNamesItsLineAndTheReason) {
    // The order matters at the end: tapping CloseButton also hides the notice, which the first
    // case needs as a cover and "expect-no Notice" needs in view.
    const std::pair<std::string, std::string> cases[] = {
        {"tap BuildButton", R"(is covered by "Canvas/Notice")"},
        {"tap YesButton", "is hidden"},
        {"expect Button", "there is no object"},
        {"expect Notice Hello", R"(reads "")"},
        {"expect-no Notice", "is visible"},
        {"until ExitPopup 2", "after 2 s"},
        {"wait -1", "not a number"},
        {"wait nan", "not a number"},
        {"tap", R"(write "tap NAME" or "tap X Y")"},
        {"key Hyper", "no key"},
        {"shot /nowhere/shot.png", "cannot write"},
        {"dance", "no such command"},
        {"tap CloseButton", "logged an error: boom"},
    };
    Launch();
    OnClick("CloseButton", [] { Log::Error("boom"); });
    for (const auto& test : cases) {
        EXPECT_THAT([&] { Play("\n" + test.first); }, ThrowsMessage<std::runtime_error>(AllOf(
                                                          HasSubstr("line 2: " + test.first), HasSubstr(test.second))));
    }
}

TEST_F(ScriptTest, TheStoreAndTheClockCarryOverARestart) {
    const TempFolder saves;
    // The long number is beyond 2^53, so a trip through a double would lose its final 1. The keys
    // are out of alphabetical order to show that their order is kept as well.
    options.saveFile = saves.Write("town.json", R"({ "s": { "b": 638000000000000001, "a": "x" }, "sl": {} })");
    Launch();
    Prefs::SetFloat("volume", 0.3f);
    Play("wait 10\naway 3600");
    Restart(60);
    EXPECT_EQ(Play("pref s\npref volume\npref other"), "{\"b\":638000000000000001,\"a\":\"x\"}\n0.3\nnull\n");
    // Ten seconds played, 3,600 away and 60 between the two runs make 3,670.
    EXPECT_EQ((Clock::Now() - Clock::simulatedStart) / Clock::second, 3670);
}

TEST_F(ScriptTest, TheMonkeyRepeatsItselfAndNeverConfirmsTheExit) {
    const auto lastTouch = [&](std::uint64_t seed) {
        options.seed = seed;
        Launch();
        OnClick("YesButton", Application::Quit);
        // YesButton covers much of the open popup and would quit the game, so a popup still there
        // after a minute means that the monkey left the button alone.
        Play("monkey 60\nexpect ExitPopup");
        return Input::PointerPosition();
    };
    const Vec2 first = lastTouch(1);
    EXPECT_NE(lastTouch(2), first);
    EXPECT_EQ(lastTouch(1), first);
    // This acts on the game from the last launch above, whose popup is still open. It proves that
    // the button does quit when pressed on purpose.
    Play("tap YesButton\nwait 1");
    EXPECT_TRUE(Game().HasQuit());
}

TEST_F(ScriptTest, DrawsWhenAsked) {
    Launch();
    std::string error;
    const TempFolder elsewhere;
    // The whole output must parse as one JSON value, so "shot" may print nothing. The space in the
    // first name shows that the path runs to the end of the line.
    const std::optional<Data> figures =
        Data::Parse(Play("measure 0.1\nshot " + elsewhere.Path() + "/a shot.png\nshot near.png"), error);
    ASSERT_TRUE(figures) << error;
    EXPECT_GT(figures->Find("draw_calls")->number, 0);
    EXPECT_TRUE(std::filesystem::exists(elsewhere.Path() + "/a shot.png"));
    // A relative name is in the data folder, wherever the script runs.
    EXPECT_TRUE(std::filesystem::exists(DataFolder() + "/near.png"));
}

}  // namespace
