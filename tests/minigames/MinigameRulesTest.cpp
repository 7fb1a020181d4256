/*
 * Plays two minigames through their settings objects in a launched game and checks lives, tickets
 * and rewards. Rewards are rows of coins worth powers of ten, so the coin balance shows exactly
 * which rows were paid. Every test starts with Boot, and Away restarts the game as if time had
 * passed while it was closed. The tests overwrite the authored reward tables and counts wherever
 * they need known numbers.
 */
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/items/GameRewardTable.h"
#include "GameBuilder/user/UserManager.h"
#include "core/time/GameTimer.h"
#include "core/time/TimeManager.h"
#include "launch/GameBuilderEssential.h"
#include "minigames/monopoly/GameBuilderMonopolySettings.h"
#include "minigames/zandler/GameBuilderZandlerSettings.h"
#include "support/GameTest.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"

namespace {

// Tracked lets the fixture itself be the receiver of the event subscriptions in the tests.
class MinigameRulesTest : public GameTest, public Tracked {
protected:
    void Boot() {
        Launch();
        Booted();
    }
    // Waits for the game's setup in steps of 0.1 up to 100 times, about 10 seconds, and then
    // fails. Both Boot and Away end here, so the three pointers are fetched anew after a restart.
    void Booted() {
        for (int i = 0; i < 100 && !(GameBuilderEssential::Instance && GameBuilderEssential::Instance->IsInitialized());
             ++i) {
            Play("wait 0.1");
        }
        ASSERT_TRUE(GameBuilderEssential::Instance->IsInitialized());
        mole = &GameDatabase::Instance->ZandlerSettings();
        dice = &GameDatabase::Instance->MonopolySettings();
        // The first complete reward gives the currency used in all these tests. It has to be read
        // before a test replaces the rows.
        coins = mole->CompleteRewardTable->Rewards[0].Item;
        ASSERT_EQ(coins->Type, GameItem::ItemType::Currency);
    }
    void Away(double seconds) {
        Restart(seconds);
        Booted();
    }
    // Rows of coins worth 1, 10, 100, ... so that the balance tells which were paid.
    std::vector<GameRewardTable::RewardItemData> CoinRows(int count) const {
        std::vector<GameRewardTable::RewardItemData> rows;
        std::string amount = "1";
        for (int i = 0; i < count; ++i, amount += "0") rows.push_back({coins, amount});
        return rows;
    }
    std::string Coins() const { return UserManager::Instance->GetCurrency(coins->Currency->ID).amount; }
    // Spends the whole balance, so that the next payment can be read as an absolute amount.
    void EmptyCoins() const { UserManager::Instance->UseCurrency(coins->Currency->ID, Coins()); }

    GameBuilderZandlerSettings* mole = nullptr;
    GameBuilderMonopolySettings* dice = nullptr;
    GameItem* coins = nullptr;
};

TEST_F(MinigameRulesTest, LivesComeBackOnTheCountdownAlsoWhileTheGameIsClosed) {
    Boot();
    ASSERT_EQ(mole->CurrentLife(), 5);
    int changes = 0;
    mole->OnZandlerLifeChanged.Subscribe(this, [&] { ++changes; });
    ASSERT_TRUE(mole->UseLife());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(mole->LifeTimer()->IsRun());
    // The end of the countdown is remembered to show that spending more lives does not push it
    // back.
    const DateTime firstEnd = mole->LifeTimer()->Time();
    Play("wait 4");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(mole->UseLife());
    EXPECT_EQ(mole->LifeTimer()->Time().ticks, firstEnd.ticks) << "a running countdown goes on unchanged";
    EXPECT_EQ(mole->CurrentLife(), 1);
    EXPECT_FALSE(mole->RemainTime().empty());

    // The authored 600 s; ended 1,257 s ago: two whole periods and the one that ended, and the next in 600 - 57.
    ASSERT_EQ(mole->LifeChargeTime, 600);
    // 4 of the 600 seconds were played, so 596 are left, and 1,257 more follow. The countdown's
    // end gives one life and 1,257 / 600 two more, so 1 + 3 = 4. The 57 seconds left over count
    // towards the next life.
    Away(600 - 4 + 1257);
    EXPECT_EQ(mole->CurrentLife(), 4);
    const double next = TimeManager::RemainTime(mole->LifeTimer()->Time()).TotalSeconds();
    EXPECT_NEAR(next, 541, 3) << "less the boot's few seconds";

    Away(2000);
    // One life was missing, and 2,000 seconds would be enough for several.
    EXPECT_EQ(mole->CurrentLife(), 5) << "capped";
    EXPECT_FALSE(mole->LifeTimer()->IsRun()) << "full lives leave the countdown idle";
}

TEST_F(MinigameRulesTest, NoLifeStartsNoGameAndExtraLivesKeepToTheDaysAllowance) {
    Boot();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(mole->UseLife());
    int started = 0;
    mole->OnZandlerStarted.Subscribe(this, [&] { ++started; });
    // A refused life must not raise the started event either.
    EXPECT_FALSE(mole->UseLife());
    EXPECT_EQ(started, 0);

    GameBuilderTVHouseSettings& tickets = *mole->TVHouseSettings;
    int charged = 0;
    mole->OnZandlerLifeCharged.Subscribe(this, [&] { ++charged; });
    mole->ShowChargeLifeAd(true);
    EXPECT_EQ(charged, 0) << "no ticket held";
    // Four tickets are offered but the day allows three, so the fourth call changes nothing and
    // its ticket stays.
    for (int i = 0; i < 4; ++i) {
        tickets.ChargeTicket(1);
        mole->ShowChargeLifeAd(true);
    }
    EXPECT_EQ(charged, 3);
    EXPECT_EQ(mole->CurrentLife(), 3);
    EXPECT_EQ(mole->RemainAdCount(), 0);
    EXPECT_EQ(tickets.TicketCount(), 1) << "no ticket is spent beyond the allowance";

    // The ticket left from above is shared with this game, while the day's allowance is counted
    // apart: one was used here and two remain, although the other game has none.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(dice->UseLife(0, 0));
    for (int i = 0; i < 4; ++i) dice->ChargeLifeWithAdTicket();
    EXPECT_EQ(dice->CurrentLife(), 1) << "the one ticket left buys one life";
    EXPECT_EQ(dice->RemainAdCount(), 2);
}

TEST_F(MinigameRulesTest, MilestonesPayTheLeadingRunReachedAndFlyOncePerItem) {
    Boot();
    // A score of 450 passes 100 and 300 but not 600, so it pays 1 + 10 = 11. In the last case 80
    // passes 50, but the walk already ended at the 100 before it, so nothing is paid.
    const struct {
        std::vector<int> counts;
        int score;
        const char* paid;
    } cases[] = {
        {{100, 300, 600}, 450, "11"},
        {{100, 300, 600}, 99, "0"},
        {{100, 300, 600}, 600, "111"},
        {{100, 50}, 80, "0"},
    };
    for (const auto& c : cases) {
        // Without this the coins of the previous case would be added to the expected amount.
        EmptyCoins();
        mole->CompleteRewardCounts = c.counts;
        mole->CompleteRewardTable->Rewards = CoinRows(static_cast<int>(c.counts.size()));
        mole->GetReward(c.score);
        EXPECT_EQ(Coins(), c.paid) << c.score;
    }
    EmptyCoins();
    mole->CompleteRewardCounts = {100, 300, 600};
    mole->CompleteRewardTable->Rewards = CoinRows(3);
    mole->GetReward(450);
    mole->GetReward(450);
    EXPECT_EQ(Coins(), "22") << "every game may pay them again";
}

TEST_F(MinigameRulesTest, AThrowSettlesLivesNodeLapsAndLapRewardsBeforeItIsShown) {
    Boot();
    // Laps 1, 3 and 5 pay 1, 10 and 100 coins.
    dice->CompleteRewardCounts = {1, 3, 5};
    dice->CompleteRewardTable->Rewards = CoinRows(3);
    EmptyCoins();
    std::vector<std::string> heard;
    dice->OnMonopolyCompleteCountChanged.Subscribe(this, [&](int n) { heard.push_back("laps " + std::to_string(n)); });
    dice->OnMonopolyCompleteRewardIndexChanged.Subscribe(this,
                                                         [&](int i) { heard.push_back("claim " + std::to_string(i)); });
    dice->OnMonopolyCompleteRewardReseted.Subscribe(this, [&] { heard.push_back("reset"); });
    // The nodes themselves pay 0 coins, so the balance changes through lap rewards alone.
    const auto nodeCoins = [&] { dice->RewardTable->Rewards.assign(24, {coins, "0"}); };
    nodeCoins();

    ASSERT_TRUE(dice->UseLife(1, 1));
    EXPECT_EQ(dice->CurrentNodeIndex(), 1);
    EXPECT_EQ(dice->CurrentLife(), 4);
    EXPECT_EQ(Coins(), "1") << "paid at the throw";
    EXPECT_EQ(dice->CurrentCompleteRewardIndex(), 0);
    // Two more laps reach lap 3 and add 10 to the 1 already paid. This throw comes before the
    // first was shown, so the first one's claim 0 is dropped from the display, though not from the
    // balance.
    ASSERT_TRUE(dice->UseLife(2, 2));
    EXPECT_EQ(Coins(), "11");
    dice->ShowReward();
    EXPECT_THAT(heard, testing::ElementsAre("laps 1", "laps 2", "laps 3", "claim 1"))
        << "only the last throw's claims are shown";
    heard.clear();

    // Lap 5 is reached and the track starts over, with one lap still to count: 11 + 100 + 1 = 112.
    ASSERT_TRUE(dice->UseLife(3, 3));
    EXPECT_EQ(Coins(), "112") << "lap 5 pays the last reward, and the track's new lap 1 its first";
    EXPECT_EQ(UserManager::Instance->GetMonopoly(5).completeCount, 1) << "the track started over at lap 5";
    EXPECT_EQ(dice->CurrentCompleteRewardIndex(), 0);
    dice->ShowReward();
    EXPECT_THAT(heard, testing::ElementsAre("laps 4", "laps 5", "laps 1", "claim 2", "claim 0", "reset"));
    heard.clear();

    // A throw that was not shown (the popup closed) is forgotten by the next binding.
    ASSERT_TRUE(dice->UseLife(4, 2));
    dice->Init();
    dice->ShowReward();
    EXPECT_TRUE(std::none_of(heard.begin(), heard.end(), [](const std::string& s) { return s.starts_with("claim"); }));

    // This is the fifth and last life. The refused throw after it must leave the position at node
    // 5.
    ASSERT_TRUE(dice->UseLife(5, 0));
    EXPECT_FALSE(dice->UseLife(6, 0)) << "no life left";
    EXPECT_EQ(dice->CurrentNodeIndex(), 5);
}

}  // namespace
