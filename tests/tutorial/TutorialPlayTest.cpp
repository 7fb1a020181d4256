#include <algorithm>

#include <fmt/ranges.h>

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/input/Pointers.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Stage.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"
#include "world/daynight/GameBuilderTimeSettings.h"
#include "world/hair/GameBuilderHairSettings.h"

namespace {

// A new player who taps only where a pointer of the tutorial points, and otherwise waits, closing a list that shows
// none. With `guides`, the guide's arrows count as pointers too.
class TutorialPlayTest : public GameTest {
protected:
    static constexpr int lastOpeningStep = 9;

    static bool Cleared(int id) { return UserManager::Instance->IsTutorialCleared(id); }
    static int ClearedCount() { return static_cast<int>(UserManager::Instance->GetTutorial().clearIds.size()); }

    // Where it shows on screen; nothing if it does not.
    static std::optional<Rect> Seen(std::string_view name) {
        const Object* seen = Sight::Visible(name);
        return seen ? Pointers::VisibleRect(*seen) : std::nullopt;
    }

    static std::string TapAt(const Object& target) {
        const Vec2 at = Sight::Flip(target.WorldRect().Centre());
        return fmt::format("tap {} {}", at.x, at.y);
    }

    // The script of the next tap: the pointer's target, or the closing of a list, or a wait.
    static std::string NextMove(bool guides) {
        struct Pointer {
            const char* name;
            int up;  // How far above the pointer lies what it points at; -1 taps the pointer's own place.
        };
        static const Pointer pointers[] = {
            {"SalonHand", 1},
            {"TeaGardenHand", 1},
            {"HairRow/Unlocked/BuyButton/Hand", 1},
            {"TeaGardenTabPointer/Arrow", -1},
            {"Crate-production/TutorialHand", 1},
            {"Crate-leisure/TutorialHand", 1},
            {"orchard/LockSign/TutorialHand", 1},
            {"Stand/TutorialPointer/Hand", 0},
            {"QuickLevelUp/Button/TutorialPointer/Hand", 2},
            {"WigsButton/TutorialPointer/Hand", 2},
            {"SpeedUpButton/TutorialPointer/Hand", 2},
            {"BuildButton/TutorialPointer/Hand", 2},
            // Shown only where the salon stands without its crate, as after a quit.
            {"OpenCrate/GuideOk/Bubble/Ok", 0},
        };
        for (const Pointer& pointer : pointers) {
            Object* seen = Sight::Visible(pointer.name);
            if (!seen) continue;
            if (pointer.up < 0) {
                const Vec2 at = Sight::Flip(Vec2(seen->Parent()->Position()));
                return fmt::format("tap {} {}", at.x, at.y);
            }
            if (std::string_view(pointer.name).starts_with("Stand")) return "tap ShelfItem";
            Object* target = seen;
            for (int step = 0; step < pointer.up; ++step) target = target->Parent();
            // The rows of a list share their names, so a row is tapped where it is.
            if (std::string_view(pointer.name).ends_with("Hand") && target->Name() == "BuyButton")
                return TapAt(*target);
            // The crate only takes a tap once it has landed.
            return fmt::format("wait 1\ntap {}", target->Path());
        }
        // A pointer beyond the edge of the view, as the district's sign after a quit: the view is dragged towards it.
        for (Object* hand : Stage::FindAll("orchard/LockSign/TutorialHand")) {
            if (!hand->IsActive() || Sight::Visible(hand->Path()) || Sight::Visible("CloseButton")) continue;
            const Vec2 at = Sight::Flip(Vec2(Camera::Main()->WorldToScreen(Vec2(hand->Position()))));
            const Vec2 centre(Screen::Width() / 2.0f, Screen::Height() / 2.0f);
            const Vec2 to = centre - glm::clamp(at - centre, Vec2(-300), Vec2(300));
            return fmt::format("drag {} {} {} {} 1", centre.x, centre.y, to.x, to.y);
        }
        if (guides) {
            // A crate of the player's own choice waits for its tap.
            for (const char* crate : {"Crate-production", "Crate-leisure", "Crate-feature"}) {
                if (Sight::Visible(crate)) return fmt::format("tap {}", crate);
            }
            if (Object* arrow = Sight::Visible("BlockRow/GuidePointer/Arrow")) {
                return TapAt(*arrow->Parent()->Parent()->Find("BuyButton"));
            }
        }
        if (Sight::Visible("CloseButton")) return "tap CloseButton";
        // A player on their own looks into the list of buildings now and then.
        return guides && Sight::Visible("HUDWorld/BuildButton") ? "wait 5\ntap BuildButton" : "wait 5";
    }

    // Follows the pointers until the opening is done; `quit` is asked after each move whether to quit and come back.
    void Follow(bool guides, const std::function<bool(const std::string& move)>& quit) {
        std::vector<std::string> moves;
        for (int move = 0; move < 400 && !Cleared(lastOpeningStep); ++move) {
            const std::string next = NextMove(guides);
            moves.push_back(
                fmt::format("{} after {}", next, fmt::join(UserManager::Instance->GetTutorial().clearIds, ",")));
            Play(next + "\nwait 1");
            if (quit(next)) {
                Restart(2);
                Play("town\nwait 1");
            }
        }
        const auto last = moves.size() > 12 ? moves.end() - 12 : moves.begin();
        ASSERT_TRUE(Cleared(lastOpeningStep)) << "the opening did not finish; the last moves:\n"
                                              << fmt::format("{}", fmt::join(last, moves.end(), "\n"));
        for (int id = 1; id <= lastOpeningStep; ++id) EXPECT_TRUE(Cleared(id)) << id;
    }
};

TEST_F(TutorialPlayTest, QuittingAfterAnyStepOrBeforeTheCrateLeavesAnOpeningThatFinishesAndOpensTheSpeedUp) {
    Launch();
    Play("town");
    int cleared = 0;
    bool quitAtTheCrate = false;
    Follow(false, [&](const std::string& move) {
        // Between the salon's purchase and its crate, and after every step.
        const bool boughtTheSalon = !quitAtTheCrate && Sight::Visible("Crate-production") != nullptr;
        quitAtTheCrate = quitAtTheCrate || boughtTheSalon;
        const bool stepDone = ClearedCount() > cleared;
        cleared = ClearedCount();
        return boughtTheSalon || (stepDone && !move.empty());
    });
    EXPECT_TRUE(quitAtTheCrate);
    EXPECT_TRUE(GameDatabase::Instance->HairSettings().Unlocked());
    Restart(60);
    Play("town");
    EXPECT_GT(GameDatabase::Instance->TimeSettings().CurrentTime, 0) << "a later launch starts at any time of day";
}

TEST_F(TutorialPlayTest, APlayerWhoBuysAnotherBlockFirstCanStillFinish) {
    Launch();
    // The yarn house is on sale from the start; its purchase clears the step that asks for the salon.
    Play(
        "town\ntap BuildButton\nwait 1\ntap 527 537\nwait 3\nuntil Crate-production 5\nwait 1\ntap "
        "Crate-production\nwait 8");
    ASSERT_TRUE(UserManager::Instance->GetBlock(5).amount > 0) << "bought the yarn house";
    Follow(true, [](const std::string&) { return false; });
}

struct Window {
    int width, height;
    const char* language;
};

// On a data folder of its own for each window, since each starts a new game.
class TutorialSightTest : public TutorialPlayTest, public testing::WithParamInterface<Window> {};

TEST_P(TutorialSightTest, TheOpeningsHandsAndWordsLeaveWhatTheyShowInSight) {
    const Window c = GetParam();
    options.launch.width = c.width;
    options.launch.height = c.height;
    options.language = c.language;
    Launch();
    Play("town\ntap BuildButton\nuntil SalonHand 3");
    // The salon's card says what it makes just above the button where the hand bobs.
    const std::optional<Rect> words = Seen("BlockRow/Description");
    ASSERT_TRUE(words);
    for (int frame = 0; frame < 40; ++frame) {
        const std::optional<Rect> hand = Seen("SalonHand");
        ASSERT_TRUE(hand);
        EXPECT_FALSE(hand->Overlaps(*words)) << "frame " << frame;
        Play("wait 0.0167");
    }
    // As the first wig is made the view closes on the salon, with the new regular's banner above it.
    Play(
        "tap BlockRow/BuyButton\nuntil Crate-production/TutorialHand 10\nwait 1\ntap Crate-production\n"
        "until SellWig/Guide/Bubble 15\nwait 1");
    const std::optional<Rect> salon = Seen("BlockRoot/curl-salon");
    const std::optional<Rect> banner = Seen("UnlockBanner/Banner/Message");
    ASSERT_TRUE(salon && banner);
    const std::optional<Rect> ribbon = Seen("UnlockBanner/Banner");
    ASSERT_TRUE(ribbon);
    EXPECT_FALSE(ribbon->Overlaps(*salon)) << "the banner on the salon";
    for (const char* part : {"SellWig/Guide/Bubble", "SellWig/Guide/Maple"}) {
        const std::optional<Rect> seen = Seen(part);
        ASSERT_TRUE(seen) << part;
        EXPECT_FALSE(seen->Overlaps(*salon)) << part << " on the salon";
        EXPECT_FALSE(seen->Overlaps(*banner)) << part << " on the banner";
    }
    // Through the steps after it Maple keeps off the salon and off the hand on the bar's button.
    struct Step {
        const char* name;
        const char* hand;
        const char* then;
    };
    const Step steps[] = {
        {"UpgradeBlock", "QuickLevelUp/Button/TutorialPointer/Hand", "tap QuickLevelUp/Button"},
        {"UpgradeWig", "WigsButton/TutorialPointer/Hand",
         "tap WigsButton\nuntil HairRow/Unlocked/BuyButton/Hand 30\ntap HairRow/Unlocked/BuyButton\nwait 1\ntap "
         "CloseButton"},
        {"SpeedUp", "SpeedUpButton/TutorialPointer/Hand", "tap SpeedUpButton"},
        {"BuildTeaGarden", "BuildButton/TutorialPointer/Hand", ""},
    };
    Play("tap ShelfItem");
    for (const Step& step : steps) {
        Play(fmt::format("until {}/Guide/Bubble 30\nuntil {} 20\nwait 1", step.name, step.hand));
        const std::optional<Rect> maple = Seen(fmt::format("{}/Guide/Maple", step.name));
        const std::optional<Rect> hand = Seen(step.hand);
        const std::optional<Rect> shop = Seen("BlockRoot/curl-salon");
        ASSERT_TRUE(maple && hand && shop) << step.name;
        EXPECT_FALSE(maple->Overlaps(*shop)) << step.name << ": Maple on the salon";
        EXPECT_FALSE(maple->Overlaps(*hand)) << step.name << ": Maple on the hand";
        Play(step.then);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TutorialSightTest,
                         testing::Values(Window{1024, 768, "ko"}, Window{1280, 720, "en"}, Window{900, 700, "en"},
                                         Window{1680, 720, "ko"}),
                         [](const testing::TestParamInfo<Window>& info) {
                             return fmt::format("{}x{}{}", info.param.width, info.param.height, info.param.language);
                         });

}  // namespace
