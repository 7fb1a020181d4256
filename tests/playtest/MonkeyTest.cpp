#include <fmt/core.h>

#include "GameBuilder/user/UserManager.h"
#include "core/launch/Statics.h"
#include "devtools/cheats/TestManager.h"
#include "engine/scene/Scenes.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"

namespace {

// Random play from a new town, the midgame and complete saves, and a town finished by the cheats, with a few seeds, in
// bouts. After each bout no balance has gone below zero, and the town's own controls come back through the close
// buttons and Escape, as a player would bring them back. Any error the game logs ends the test.
class MonkeyTest : public GameTest {
protected:
    static constexpr int bouts = 2;
    static constexpr int boutSeconds = 10;

    void Romp(std::string_view save, bool finished = false) {
        for (const std::uint64_t seed : {1, 2}) {
            SCOPED_TRACE(fmt::format("seed {}", seed));
            options.seed = seed;
            options.launch.settings.dev = finished;
            Launch(save);
            Play("town");
            if (finished) Finish();
            for (int bout = 0; bout < bouts; ++bout) {
                Play(fmt::format("monkey {}", boutSeconds));
                ExpectNoDebt();
                BackToTown();
            }
        }
    }

private:
    // Every block built and upgraded, through the developer's cheats; each restarts the game through the logo.
    void Finish() {
        for (void (TestManager::*cheat)() :
             {&TestManager::AddAllBlock, &TestManager::UpgradeAllBlock, &TestManager::UpgradeAllHair}) {
            (TestManager::Instance->*cheat)();
            for (int i = 0; i < 100 && Scenes::Current() == SceneNames::town; ++i) Play("wait 0.1");
            ASSERT_NE(Scenes::Current(), SceneNames::town);
            Play("town");
        }
    }

    static void ExpectNoDebt() {
        for (const auto& currency : UserManager::Instance->sl.currencies)
            EXPECT_FALSE(currency->amount.starts_with('-'))
                << "currency " << currency->currencyId << ": " << currency->amount;
    }

    void BackToTown() {
        for (int tries = 0; tries < 20 && !Sight::TapPoint("HUDWorld/BuildButton"); ++tries) {
            if (const std::optional<Vec2> close = Sight::TapPoint("CloseButton"))
                Game().Press(*close);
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

TEST_F(MonkeyTest, FromAFinishedTown) {
    Romp("wealthy-start", true);
}

}  // namespace
