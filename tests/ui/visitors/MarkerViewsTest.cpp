#include <fmt/format.h>

#include "GameBuilder/user/UserManager.h"
#include "engine/input/Pointers.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Stage.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"

namespace {

class MarkerViewsTest : public GameTest {
protected:
    static long long Coins() { return std::stoll(UserManager::Instance->GetCurrency(1).amount); }
    static Vec2 CameraAt() { return Vec2(Camera::Main()->Owner().Position()); }
};

TEST_F(MarkerViewsTest, TheBalloonsMarkerLeadsToItAndGoesWithItOnceTenTapsHaveEmptiedIt) {
    Launch("visitors");
    Play("town\nwait 2\nexpect TobboMarker \"Balloon\"\nexpect-no Balloon");
    Play("tap TobboMarker\nwait 2\nexpect Balloon");
    const long long before = Coins();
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

TEST_F(MarkerViewsTest, EachRewardCarHasAMarkerUntilItsBubbleIsEmpty) {
    Launch("traffic");
    Play("town\nuntil StationCarMarker 40\nwait 0.5\nexpect StationCarMarker \"Car\"");
    const Vec2 before = CameraAt();
    Play("tap StationCarMarker\nwait 1");
    EXPECT_NE(CameraAt(), before) << "the camera goes to the car";
    constexpr std::string_view bubble = "Traffic/Trip/RewardCarRoot/RewardBubble";
    Play(fmt::format("until {} 20\nwait 0.5", bubble));
    const size_t markers = Sight::AllVisible("StationCarMarker").size();
    for (int tap = 0; tap < 3; ++tap) {
        // The car drives on, now and then under a button of the display.
        for (int frame = 0; frame < 600 && !Sight::TapPoint(bubble); ++frame) Play("wait 0.02");
        Play(fmt::format("tap {}\nwait 0.3", bubble));
    }
    EXPECT_EQ(Sight::AllVisible("StationCarMarker").size(), markers - 1) << "the emptied car's marker is gone";
}

TEST_F(MarkerViewsTest, TheStarStageAloneHasAMarkerOverItThatKeepsToItAsTheCameraMovesAndTakesNoTap) {
    Launch("visitors");
    Play("town\nwait 1");
    const std::vector<Object*> notices = Stage::FindAll("BlockNotices/BlockNotice");
    ASSERT_EQ(notices.size(), 1u) << "one block of the town asks for a marker";
    const Object& notice = *notices[0];
    const Object& stage = *Stage::FindAll("BlockRoot/star-stage")[0];
    const Vec2 over = Camera::Main()->ScreenToWorld(Vec2(notice.Position()));
    EXPECT_NEAR(over.x, stage.Position().x, 0.5f);
    EXPECT_GT(over.y, stage.Position().y + 3) << "above its roof";
    Play("drag 400 300 900 450 0.5\nwait 0.5\nwheel 2\nwait 0.5");
    const Vec2 now = Camera::Main()->WorldToScreen(over);
    EXPECT_NEAR(notice.Position().x, now.x, 1);
    EXPECT_NEAR(notice.Position().y, now.y, 1);
    EXPECT_FALSE(Pointers::TapPoint(notice)) << "a tap goes through it to the town";
}

}  // namespace
