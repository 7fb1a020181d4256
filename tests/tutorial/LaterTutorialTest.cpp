#include <fmt/ranges.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/blocks/GameBlockTable.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Stage.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"
#include "support/Paths.h"
#include "ui/blocks/NewUIPopupBlockList.h"

namespace {

// A feature's building and the steps that introduce it.
struct Feature {
    const char* name;
    int block;
    int first, last;  // Its steps' ids.
};

void PrintTo(const Feature& feature, std::ostream* out) {
    *out << feature.name;
}

// A town whose opening is done, whose districts up to the fairground are open and which can buy anything: a player buys
// a building with a feature from the build list, then taps only where the tutorial's pointers point, and otherwise
// waits, closing a popup that shows none.
class LaterTutorialTest : public GameTest, public testing::WithParamInterface<Feature> {
protected:
    static bool Cleared(int id) { return UserManager::Instance->IsTutorialCleared(id); }
    static int ClearedCount() { return static_cast<int>(UserManager::Instance->GetTutorial().clearIds.size()); }

    static std::string TapAt(const Object& target) {
        const Vec2 at = Sight::Flip(target.WorldRect().Centre());
        return fmt::format("tap {} {}", at.x, at.y);
    }

    // Opens the build list on its tab of services, its third, and taps the buy button of the building's row, dragging
    // the rows along until it is in view.
    void Buy(const Feature& feature) {
        Play("tap BuildButton\nwait 1");
        const std::vector<Object*> tabs = Sight::AllVisible("BlockListPopup/Tabs/Tab");
        ASSERT_EQ(tabs.size(), 3u);
        Play(TapAt(*tabs[2]) + "\nwait 1");
        const Object* viewport = Sight::Visible("BlockListPopup/Panel/Body/Viewport");
        ASSERT_NE(viewport, nullptr);
        for (int drag = 0; drag < 16; ++drag) {
            for (Object* row : Sight::AllVisible("BlockListPopup/Panel/Body/Viewport/Rows/BlockRow")) {
                const auto* item = row->Get<NewUIItemBlockList>();
                const Object* buy = row->Find("BuyButton");
                if (!item || !item->Data() || !buy) continue;
                const auto& blocks = item->Data()->BlockTables;
                if (std::ranges::none_of(blocks, [&](const auto& entry) { return entry.Block->ID == feature.block; }))
                    continue;
                const Rect button = buy->WorldRect();
                if (viewport->WorldRect().Contains(button.min) && viewport->WorldRect().Contains(button.max)) {
                    Play(TapAt(*buy) + "\nwait 2");
                    ASSERT_GT(UserManager::Instance->GetBlock(feature.block).amount, 0) << "bought " << feature.name;
                    return;
                }
            }
            // From the name of the row at the right to that of the row at the left, clear of their buttons.
            std::vector<Object*> names = Sight::AllVisible("BlockListPopup/Panel/Body/Viewport/Rows/BlockRow/Name");
            std::erase_if(names, [&](const Object* label) {
                return !viewport->WorldRect().Contains(label->WorldRect().Centre());
            });
            ASSERT_GE(names.size(), 2u);
            const auto [left, right] =
                std::ranges::minmax(names, {}, [](const Object* label) { return label->WorldRect().Centre().x; });
            const Vec2 from = Sight::Flip(right->WorldRect().Centre());
            const Vec2 to = Sight::Flip(left->WorldRect().Centre());
            Play(fmt::format("drag {} {} {} {} 1\nwait 1.5", from.x, from.y, to.x, to.y));
        }
        FAIL() << "no row of " << feature.name << " in the build list";
    }

    // The same town with only those steps done.
    void LaunchWithCleared(const std::vector<int>& ids) {
        std::ifstream in(ProjectPath("tests/saves/later-tutorial.json"));
        nlohmann::json save = nlohmann::json::parse(in);
        save["s"]["tutorial"]["clearIds"] = ids;
        const std::string file = DataFolder() + "/cleared.json";
        std::ofstream(file) << save.dump();
        options.saveFile = file;
        Launch();
    }

    // Just after the opening, before the salon's back parlour was shown.
    void LaunchBeforeTheRooms() { LaunchWithCleared({1, 2, 3, 4, 5, 6, 7, 8, 9}); }

    // The script of the next move: the target of a pointer, or the closing of a popup, or a wait.
    static std::string NextMove() {
        // The crate of the building just bought, which the player opens as the opening taught, pointer or not.
        if (Sight::Visible("Crate-feature")) return "wait 1\ntap Crate-feature\nwait 4";
        if (Object* arrow = Sight::Visible("OverlayBox/Arrow")) return "tap " + arrow->Parent()->Path();
        // A hand on a button of a menu or of a popup, or on the order's card.
        for (Object* hand : Sight::AllVisible("TutorialPointer/Hand")) {
            if (hand->Get<SpriteRenderer>()) continue;
            const std::string target = hand->Parent()->Parent()->Path();
            // A room's buttons show under the loading screen, which lifts in a moment.
            return Sight::TapPoint(target) ? "tap " + target : "wait 1";
        }
        if (Sight::Visible("CloseButton")) return "tap CloseButton";
        // A hand on a building taps down onto it, its fingertip half its height below its middle; one beyond the edge
        // of the view, as after a quit, has the view dragged towards it.
        for (Object* hand : Stage::FindAll("TutorialPointer/Hand")) {
            if (!hand->IsActive() || !hand->Get<SpriteRenderer>()) continue;
            const Vec2 tip = Sight::Flip(Vec2(Camera::Main()->WorldToScreen(Vec2(hand->Position()) - Vec2(0, 0.6f))));
            const Vec2 size(Screen::Width(), Screen::Height());
            if (glm::all(glm::greaterThan(tip, Vec2(60))) && glm::all(glm::lessThan(tip, size - Vec2(60)))) {
                return fmt::format("tap {} {}", tip.x, tip.y);
            }
            const Vec2 centre = size / 2.0f;
            const Vec2 to = centre - glm::clamp(tip - centre, Vec2(-300), Vec2(300));
            return fmt::format("drag {} {} {} {} 1", centre.x, centre.y, to.x, to.y);
        }
        return "wait 2";
    }

    // Follows the pointers until the feature's steps are cleared; with `quit`, quits and comes back after each step.
    void Follow(const Feature& feature, bool quit) {
        std::vector<std::string> moves;
        int cleared = ClearedCount();
        for (int move = 0; move < 60 && !Cleared(feature.last); ++move) {
            const std::string next = NextMove();
            moves.push_back(
                fmt::format("{} after {}", next, fmt::join(UserManager::Instance->GetTutorial().clearIds, ",")));
            Play(next + "\nwait 1");
            if (quit && ClearedCount() > cleared) {
                Restart(2);
                Play("town\nwait 1");
            }
            cleared = ClearedCount();
        }
        const auto last = moves.size() > 12 ? moves.end() - 12 : moves.begin();
        ASSERT_TRUE(Cleared(feature.last)) << feature.name << " was not introduced; the last moves:\n"
                                           << fmt::format("{}", fmt::join(last, moves.end(), "\n"));
        for (int id = feature.first; id <= feature.last; ++id) EXPECT_TRUE(Cleared(id)) << id;
    }
};

TEST_P(LaterTutorialTest, APlayerWhoFollowsThePointersFromThePurchaseIsShownTheFeature) {
    Launch("later-tutorial");
    Play("town");
    Buy(GetParam());
    Follow(GetParam(), false);
}

TEST_P(LaterTutorialTest, QuittingBeforeTheCrateAndAfterEachStepLeavesStepsThatCanFinish) {
    Launch("later-tutorial");
    Play("town");
    Buy(GetParam());
    Restart(2);
    Play("town\nwait 1");
    Follow(GetParam(), true);
}

// Two buildings bought and their steps ignored: their bubbles lie on one another, the later on top, the town goes on
// as before, and each "OK" waves one on.
TEST_F(LaterTutorialTest, StepsThatArePassedByLeaveTheTownFreeAndShowOneAtATime) {
    Launch("later-tutorial");
    Play("town");
    Buy(Feature{"Acorn bank", 11, 10, 11});
    Play("wait 1\ntap Crate-feature\nwait 12");
    Buy(Feature{"Station", 20, 15, 16});
    Play("wait 1\ntap Crate-feature\nwait 12");
    Play("expect Steps/Station/GuideOk/Bubble \"station\"\nexpect Steps/Bank/GuideOk/Bubble");
    Buy(Feature{"Gazette", 3, 12, 12});
    Play("wait 1\ntap Crate-feature\nwait 12");
    // The order's card has its hand, though the station's bubble, later in line, lies over the order's.
    Play("expect HUDWorld/SpecialMission/Card/TutorialPointer/Hand\ntap Steps/Station/GuideOk/Bubble/Ok\nwait 1");
    EXPECT_TRUE(Cleared(15)) << "waved on";
    Play("tap Steps/StationRun/GuideOk/Bubble/Ok\nwait 1\ntap Steps/SpecialOrder/GuideOk/Bubble/Ok\nwait 1");
    EXPECT_TRUE(Cleared(12));
    EXPECT_FALSE(Cleared(10));
    Play("expect Steps/Bank/GuideOk/Bubble \"bank\"\ntap BuildButton\nwait 1\nexpect BlockListPopup/Panel");
}

// The salon's back parlour comes due with the end of the opening: the salon, the door of its menu, and inside the room
// the furniture. A quit on the way in leaves the steps outside to be done again.
TEST_F(LaterTutorialTest, APlayerWhoFollowsThePointersAfterTheOpeningIsShownTheSalonsRoom) {
    LaunchBeforeTheRooms();
    Play("town\nexpect Steps/SalonRoom/GuideOk/Bubble \"parlour\"");
    Follow(Feature{"Back parlour", 2, 21, 23}, false);
    Play("wait 1\nexpect RoomDecorationListPopup/Panel");
}

TEST_F(LaterTutorialTest, QuittingAfterEachRoomStepLeavesStepsThatLeadIntoTheRoom) {
    LaunchBeforeTheRooms();
    Play("town");
    Follow(Feature{"Back parlour", 2, 21, 23}, true);
}

// Steps waved on, and another room's door: the hand of the door is on the salon's menu alone, and the first visit to
// any room shows the room's step, which does the town's too.
TEST_F(LaterTutorialTest, RoomStepsThatArePassedByAreDoneOnTheFirstVisitToAnyRoom) {
    LaunchBeforeTheRooms();
    Play("town\ntap Steps/SalonRoom/GuideOk/Bubble/Ok\nwait 1\nexpect Steps/RoomDoor/GuideOk/Bubble \"door\"");
    EXPECT_TRUE(Cleared(21));
    // The menu, made at its first showing, knows its block before its hand looks.
    Play("tap BlockRoot/curl-salon\nuntil OverlayMenu/Row/OverlayRoom 3\nexpect OverlayRoom/TutorialPointer/Hand");
    Play(
        "tap BlockRoot/tea-garden\nwait 0.5\nexpect OverlayMenu/Row/OverlayRoom\nexpect-no "
        "OverlayRoom/TutorialPointer/Hand\n"
        "tap OverlayMenu/Row/OverlayRoom\nuntil HUDRoom/RoomButtons/DecorationButton/TutorialPointer/Hand 10\nwait 2\n"
        "expect Steps/Furnish/GuideOk/Bubble \"Furniture\"");
    EXPECT_FALSE(Cleared(22)) << "done inside";
    Play("tap Steps/Furnish/GuideOk/Bubble/Ok\nwait 1\nexpect-no DecorationButton/TutorialPointer/Hand");
    for (const int id : {21, 22, 23}) EXPECT_TRUE(Cleared(id)) << id;
    Play(
        "tap HUDRoom/BackButton\ntown\nwait 1\nexpect-no Steps/RoomDoor/GuideOk\ntap BlockRoot/curl-salon\n"
        "until OverlayMenu/Row/OverlayRoom 3\nexpect-no OverlayRoom/TutorialPointer/Hand\n"
        "tap OverlayMenu/Row/OverlayRoom\nuntil HUDRoom/RoomButtons/DecorationButton 10\nwait 2\n"
        "expect-no Steps/Furnish/GuideOk");
}

// The tea garden bought before Maple asks for it: the orchard's step comes due at once over the request, and takes it
// along. While the tea garden is still to buy, its request has no "OK" that would take the hands away.
TEST_F(LaterTutorialTest, ATeaGardenBoughtEarlyLeadsStraightToTheOrchard) {
    LaunchWithCleared({1, 2, 3, 4, 5, 6, 7, 21, 22, 23});
    Play(
        "town\nexpect Steps/BuildTeaGarden/Guide/Bubble\nexpect-no Steps/BuildTeaGarden/Guide/Bubble/Ok\n"
        "expect BuildButton/TutorialPointer/Hand\nexpect Steps/OpenOrchard/GuideOk/Bubble \"orchard\"\n"
        "tap Steps/OpenOrchard/GuideOk/Bubble/Ok\nwait 1");
    EXPECT_TRUE(Cleared(8));
    EXPECT_TRUE(Cleared(9));
    Play("expect-no Steps/BuildTeaGarden/Guide\nexpect-no BuildButton/TutorialPointer/Hand");
}

INSTANTIATE_TEST_SUITE_P(Features, LaterTutorialTest,
                         testing::Values(Feature{"Acorn bank", 11, 10, 11}, Feature{"Gazette", 3, 12, 12},
                                         Feature{"Bandstand", 17, 13, 14}, Feature{"Station", 20, 15, 16},
                                         Feature{"Mole stall", 26, 17, 18}, Feature{"Dice pavilion", 28, 19, 20}),
                         [](const testing::TestParamInfo<Feature>& info) {
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
