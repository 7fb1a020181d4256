#include <fmt/core.h>

#include "GameBuilder/user/UserManager.h"
#include "core/scenes/Statics.h"
#include "devtools/cheats/TestManager.h"
#include "engine/input/Pointers.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"
#include "world/blocks/BuildBox.h"

namespace {

// Random play from a new town, the midgame and complete saves, and a town finished by the cheats, with a few seeds, in
// bouts. After each bout no balance has gone below zero, and the town's own controls come back as a player would bring
// them back. Any error the game logs ends the test. CI plays two seeds of two bouts of ten seconds each;
// TUFTWICK_MONKEY_SEEDS, TUFTWICK_MONKEY_BOUTS and TUFTWICK_MONKEY_SECONDS make the run longer.
class MonkeyTest : public GameTest {
protected:
    void Romp(std::string_view save, bool finished = false) {
        const int seeds = LongRunSetting("TUFTWICK_MONKEY_SEEDS", 2);
        const int bouts = LongRunSetting("TUFTWICK_MONKEY_BOUTS", 2);
        const int seconds = LongRunSetting("TUFTWICK_MONKEY_SECONDS", 10);
        for (int seed = 1; seed <= seeds; ++seed) {
            SCOPED_TRACE(fmt::format("seed {}", seed));
            options.seed = seed;
            options.launch.settings.dev = finished;
            Launch(save);
            Play("town");
            if (finished) Finish();
            for (int bout = 0; bout < bouts; ++bout) {
                Play(fmt::format("monkey {}", seconds));
                ExpectNoDebt();
                BackToTown();
            }
        }
    }

private:
    // Every block built and upgraded, through the developer's cheats, each of which restarts the game through the logo;
    // then the game as a player has it, without the developer's tools.
    void Finish() {
        for (void (TestManager::*cheat)() :
             {&TestManager::AddAllBlock, &TestManager::UpgradeAllBlock, &TestManager::UpgradeAllHair}) {
            (TestManager::Instance->*cheat)();
            for (int i = 0; i < 100 && Scenes::Current() == SceneNames::town; ++i) Play("wait 0.1");
            ASSERT_NE(Scenes::Current(), SceneNames::town);
            Play("town");
        }
        options.launch.settings.dev = false;
        Restart();
        Play("town");
    }

    static void ExpectNoDebt() {
        for (const auto& currency : UserManager::Instance->sl.currencies)
            EXPECT_FALSE(currency->amount.starts_with('-'))
                << "currency " << currency->currencyId << ": " << currency->amount;
    }

    // A bought block's crate holds the interface hidden until it is tapped open.
    static std::optional<Vec2> WaitingCrate() {
        for (const Object* root : Stage::Roots()) {
            for (const BuildBox* crate : root->GetAllInChildren<BuildBox>()) {
                if (crate->State() != 1) continue;
                if (const std::optional<Vec2> point = Pointers::TapPoint(crate->Owner())) return point;
            }
        }
        return std::nullopt;
    }

    // Through the close buttons, a waiting crate and Escape; a cinematic is waited out.
    void BackToTown() {
        for (int tries = 0; tries < 20 && !Sight::TapPoint("HUDWorld/BuildButton"); ++tries) {
            if (const std::optional<Vec2> close = Sight::TapPoint("CloseButton"))
                Game().Press(*close);
            else if (const std::optional<Vec2> crate = WaitingCrate())
                Game().Press(*crate);
            else
                Game().PressKey(Key::Escape);
            Play("wait 1");
        }
        Play("town");
    }
};

TEST_F(MonkeyTest, FromANewTown) {
    Romp({});
}

TEST_F(MonkeyTest, FromTheMidgame) {
    Romp("midgame");
}

TEST_F(MonkeyTest, FromTheCompleteSave) {
    Romp("complete");
}

TEST_F(MonkeyTest, FromATownFinishedByTheCheats) {
    Romp("wealthy-start", true);
}

}  // namespace
