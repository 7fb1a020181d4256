#include <fmt/core.h>

#include "GameBuilder/user/UserManager.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"

namespace {

// Random play from a new town and the midgame and complete saves, with a few seeds, in bouts. After each bout no
// balance has gone below zero, and the town's own controls come back through the close buttons and Escape, as a player
// would bring them back. Any error the game logs ends the test.
class MonkeyTest : public GameTest {
protected:
    static constexpr int bouts = 2;
    static constexpr int boutSeconds = 10;

    void Romp(std::string_view save) {
        for (const std::uint64_t seed : {1, 2}) {
            SCOPED_TRACE(fmt::format("seed {}", seed));
            options.seed = seed;
            Launch(save);
            Play("town");
            for (int bout = 0; bout < bouts; ++bout) {
                Play(fmt::format("monkey {}", boutSeconds));
                ExpectNoDebt();
                BackToTown();
            }
        }
    }

private:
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

}  // namespace
