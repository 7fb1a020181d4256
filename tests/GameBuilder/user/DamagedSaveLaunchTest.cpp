/*
 * Launches the whole game on a save cut off in the middle and checks that the town still opens,
 * with one notice and the broken texts kept.
 */
#include "core/scenes/Statics.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"

namespace {

class DamagedSaveLaunchTest : public GameTest {
protected:
    // Whether the toast is seen within the town's first seconds.
    bool ToastSeen(std::string_view text) {
        // Waits at most 15 seconds for the town, then looks for the text for about 8 more.
        for (int i = 0; i < 150 && Scenes::Current() != SceneNames::town; ++i) Play("wait 0.1");
        EXPECT_EQ(Scenes::Current(), SceneNames::town);
        for (int i = 0; i < 40; ++i) {
            if (Play("wait 0.2\nlook").find(text) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(DamagedSaveLaunchTest, TheTownOpensAndThePlayerIsToldOnce) {
    Prefs::Open(DataFolder());
    Prefs::SetString("s", R"({"tutorial":{"clearIds":[1)");
    Prefs::SetString("sl", "{}");
    Prefs::Close();

    Launch();
    EXPECT_TRUE(ToastSeen("a new village begins"));
    // Both halves are set aside, including the sound one.
    EXPECT_EQ(Prefs::GetString("s.damaged-1"), R"({"tutorial":{"clearIds":[1)");
    EXPECT_EQ(Prefs::GetString("sl.damaged-1"), "{}");

    Restart();
    EXPECT_FALSE(ToastSeen("a new village begins"));
}

}  // namespace
