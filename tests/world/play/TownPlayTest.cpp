#include "GameBuilder/user/UserManager.h"
#include "support/GameTest.h"

namespace {

class TownPlayTest : public GameTest {
protected:
    TownPlayTest() { options.launch.settings.dev = true; }

    static const UserManager& User() { return *UserManager::Instance; }
    static std::string Coins() { return UserManager::Instance->GetCurrency(1).amount; }
};

TEST_F(TownPlayTest, ABoughtSalonFillsTheShelfSellsTheOldestAndIsThereAfterAQuit) {
    Launch();
    Play("town\nkey B\nuntil Crate-production 5\nwait 1");
    EXPECT_EQ(Coins(), "50") << "the salon is the first thing a new town can buy";
    EXPECT_TRUE(User().sl.hairProduces.empty());

    // Its keeper arrives first, with the name card, and walks in.
    Play("tap Crate-production\nwait 12\nexpect-no Crate-production\nexpect curl-salon");
    EXPECT_FALSE(User().sl.hairProduces.empty()) << "a wig within a few seconds of the salon's keeper";

    // Three seconds a wig while the first tutorial is open: the shelf of twelve is full within 40 s, and then each
    // new wig sells the oldest at half price.
    Play("wait 40");
    EXPECT_EQ(User().sl.hairProduces.size(), 12u);
    const std::string before = Coins();
    Play("wait 6");
    EXPECT_EQ(User().sl.hairProduces.size(), 12u);
    EXPECT_GT(std::stoll(Coins()), std::stoll(before));

    Restart(60);
    Play("town\nexpect curl-salon");
    EXPECT_EQ(User().sl.hairProduces.size(), 12u) << "the shelf comes back whole";
}

}  // namespace
