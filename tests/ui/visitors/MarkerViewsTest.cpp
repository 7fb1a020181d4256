/*
 * Plays the markers of the town through real taps, drags and waits: those of the balloon and the
 * reward cars, and the notice over the star stage. Sight is asked for what shows on the screen,
 * while Stage::FindAll also counts markers that wait their turn, and several checks rest on the
 * difference between the two. Each test launches a town of its own and walks into it before it
 * looks at anything.
 */
#include <fmt/format.h>

#include <set>

#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/people/GameCar.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/input/Pointers.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Stage.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"
#include "ui/markers/ActiveNotiManager.h"
#include "world/cars/CarRoot.h"
#include "world/station/StationCar.h"

namespace {

class MarkerViewsTest : public GameTest {
protected:
    // The amount is kept as text, so it is parsed before two readings can be compared.
    static long long Coins() { return std::stoll(UserManager::Instance->GetCurrency(1).amount); }
    static Vec2 CameraAt() { return Vec2(Camera::Main()->Owner().Position()); }
};

TEST_F(MarkerViewsTest, TheBalloonsMarkerLeadsToItAndGoesWithItOnceTenTapsHaveEmptiedIt) {
    Launch("visitors");
    Play("town\nwait 2\nexpect TobboMarker \"Balloon\"\nexpect-no Balloon");
    Play("tap TobboMarker\nwait 2\nexpect Balloon");
    const long long before = Coins();
    // Nine taps are one short of emptying the balloon, so its marker must still be there after
    // them.
    for (int tap = 1; tap <= 9; ++tap) Play("tap Balloon\nwait 1.2");
    EXPECT_GT(Coins(), before);
    Play("expect TobboMarker");
    const long long nine = Coins();
    Play("tap Balloon\nwait 0.3");
    EXPECT_GT(Coins(), nine);
    // Emptied, it waits out its pause and rises out of its box; a tap on the way up drops nothing more.
    const long long ten = Coins();
    Play("tap Balloon\nwait 0.2");
    EXPECT_EQ(Coins(), ten);
    Play("wait 8\nexpect-no Balloon\nexpect-no TobboMarker");
}

TEST_F(MarkerViewsTest, EachRewardCarHasAMarkerOfItsOwnUntilItsBubbleIsEmpty) {
    Launch("traffic");
    Play("town\nuntil StationCarMarker 40\nwait 0.5");
    // A marker shows its car and what the car carries, so that the markers of two cars tell apart.
    std::set<std::string> rewards, looks;
    // Collects what the cars themselves carry as the set of allowed texts and pictures. The
    // markers are then checked against the sets, so their order does not matter.
    for (Object* root : Stage::FindAll("RewardCarRoot")) {
        const StationCarRoot* car = root->Get<StationCarRoot>();
        // Roots without a station car or without a reward have nothing to compare with a marker.
        if (!car || !car->RewardItem()) continue;
        rewards.insert(GameItemManager::Parse(car->RewardItem(), car->RewardAmount())->PrintAmount());
        looks.insert(car->Car()->entryIcon->Path());
    }
    // Each lookup starts from the marker's own path, so that it reads this marker's label and
    // icon.
    for (Object* marker : Sight::AllVisible("Markers/StationCarMarker")) {
        EXPECT_TRUE(rewards.contains(Sight::Visible(marker->Path() + "/Label/Text")->Require<Text>().GetText()));
        EXPECT_TRUE(
            looks.contains(Sight::Visible(marker->Path() + "/Disc/Icon")->Require<Image>().GetSprite()->Path()));
        EXPECT_TRUE(Sight::Visible(marker->Path() + "/Label/RewardIcon"));
    }
    const Vec2 before = CameraAt();
    Play("tap StationCarMarker\nwait 1");
    EXPECT_NE(CameraAt(), before) << "the camera goes to the car";
    constexpr std::string_view bubble = "Traffic/Trip/RewardCarRoot/RewardBubble";
    Play(fmt::format("until {} 20\nwait 0.5", bubble));
    // Counted in the stage rather than by sight, so that markers without room at the edge are
    // included and one coming into view cannot hide the loss of another.
    const size_t markers = Stage::FindAll("Markers/StationCarMarker").size();
    // Three taps empty the bubble. Before each one, up to 600 waits of 0.02, about 12 seconds,
    // give the car time to reach a spot where the bubble can be tapped.
    for (int tap = 0; tap < 3; ++tap) {
        // The car drives on, now and then under a button of the display.
        for (int frame = 0; frame < 600 && !Sight::TapPoint(bubble); ++frame) Play("wait 0.02");
        Play(fmt::format("tap {}\nwait 0.3", bubble));
    }
    EXPECT_EQ(Stage::FindAll("Markers/StationCarMarker").size(), markers - 1) << "the emptied car's marker is gone";
}

TEST_F(MarkerViewsTest, NoMoreMarkersShowThanTheRightEdgeHasRoomForAndTheRestWaitTheirTurn) {
    // The window size is set before Launch, which takes the options, and is small enough that five
    // markers cannot all show.
    options.launch.width = 900;
    options.launch.height = 700;
    Launch("visitors");
    Play("town\nwait 1");
    std::vector<IActiveNoti*> added;
    // Added straight to the manager, so the number of markers does not depend on the traffic.
    for (int car = 0; car < 5; ++car) added.push_back(ActiveNotiManager::Instance->Add("stationcar"));
    Play("wait 0.5");
    const auto shown = [] { return Sight::AllVisible("Markers/StationCarMarker"); };
    const std::vector<Object*> first = shown();
    EXPECT_GE(first.size(), 2u);
    EXPECT_LE(first.size(), 3u);
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    for (const Object* marker : first) {
        const Rect rect = marker->WorldRect();
        EXPECT_GE(rect.min.y, screen.min.y) << marker->Path() << " runs off the screen";
        for (const char* button : {"BuildButton", "WigsButton", "SpeedUpButton", "QuickLevelUp/Button"}) {
            const Object* piece = Sight::Visible(std::string("HUDWorld/") + button);
            // A button that is not showing takes no room, so there is nothing to overlap.
            if (!piece) continue;
            EXPECT_FALSE(rect.Overlaps(*Pointers::VisibleRect(*piece))) << marker->Path() << " on " << button;
        }
    }
    // Two go, and the ones that waited show in their place.
    added[0]->Remove();
    // Five less two leaves three. If three showed before, three show again; if two did, two still
    // do and one waits, while the stage counts all three either way.
    added[1]->Remove();
    Play("wait 0.5");
    EXPECT_EQ(shown().size(), std::min<size_t>(first.size(), 3));
    EXPECT_EQ(Stage::FindAll("Markers/StationCarMarker").size(), 3u);
}

TEST_F(MarkerViewsTest, TheStarStageAloneHasAMarkerOverItThatKeepsToItAsTheCameraMovesAndTakesNoTap) {
    Launch("visitors");
    Play("town\nwait 1");
    const std::vector<Object*> notices = Stage::FindAll("BlockNotices/BlockNotice");
    ASSERT_EQ(notices.size(), 1u) << "one block of the town asks for a marker";
    const Object& notice = *notices[0];
    const Object& stage = *Stage::FindAll("BlockRoot/star-stage")[0];
    // The notice stands in screen coordinates and the stage in the world, so its place is turned
    // into a world point before the two are compared.
    const Vec2 over = Camera::Main()->ScreenToWorld(Vec2(notice.Position()));
    EXPECT_NEAR(over.x, stage.Position().x, 0.5f);
    EXPECT_GT(over.y, stage.Position().y + 3) << "above its roof";
    Play("drag 400 300 900 450 0.5\nwait 0.5\nwheel 2\nwait 0.5");
    // The world point taken before the drag and the zoom is projected again with the moved camera.
    // The notice must lie within a pixel of it, which shows that it is tied to the world and not
    // to the screen.
    const Vec2 now = Camera::Main()->WorldToScreen(over);
    EXPECT_NEAR(notice.Position().x, now.x, 1);
    EXPECT_NEAR(notice.Position().y, now.y, 1);
    EXPECT_FALSE(Pointers::TapPoint(notice)) << "a tap goes through it to the town";
}

}  // namespace
