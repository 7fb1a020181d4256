/*
 * Checks how rewards are valued, drawn, paid and limited, with a database booted before every
 * test. A test fetches a definition by ID or asset path, drives it through its own methods, and
 * then reads the effect back from the user's records and the Coins() and Gems() balances. Those
 * balances start at 100 and 10, so the expected strings are running totals: an added payment early
 * in a test shifts the later figures. Customer tests also depend on frames, since a customer is
 * collected from once per frame.
 */
#include "DefinitionsFixture.h"
#include "GameBuilder/areas/GameOpenArea.h"
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/collections/GameCollection.h"
#include "GameBuilder/customers/GameCustomer.h"
#include "GameBuilder/items/GameBoxTable.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/quests/GameQuest.h"
#include "GameBuilder/quests/GameTaskManager.h"
#include "GameBuilder/shop/GameShopItem.h"
#include "GameBuilder/station/GameStation.h"
#include "core/events/GameEvents.h"
#include "core/events/UnlockAlertEvents.h"
#include "engine/base/Time.h"
#include "ui/rooting/ItemRootingManager.h"
#include "world/customers/GameBuilderCustomerSettings.h"
#include "world/treasure/GameBuilderTreasureBoxSettings.h"

namespace {

using testing::ElementsAre;

class RewardsTest : public DefinitionsFixture {
protected:
    void SetUp() override { Boot(); }

    // The reference is mutable because Parse and GameShopItem::Item take a pointer to a non-const
    // item.
    static GameItem& Item(std::string_view name) {
        return Assets::Get<GameItem>("Database/Items/" + std::string(name));
    }

    // Buys the block that the test's later definitions need.
    void BuyLaterBlock() {
        // The money comes first because the area and the block are paid for from it. Tests that
        // call this should compare gems rather than coins afterwards.
        User().AddCurrency(1, "900");
        Database().OpenAreas().Get(900).Unlock();
        Database().Blocks().Get(901).Buy();
    }
};

TEST_F(RewardsTest, ItemValuesDivideAndMultiplyTheirAmounts) {
    // Fractions are cut off, not rounded: 5 / 2 gives "2", and 5 x 1.5 = 7.5 grants 7.
    const ItemValue carrots = GameItemManager::Parse(&Item("carrot"), "5");
    EXPECT_EQ(carrots->AmountDivide(2), "2");
    carrots->GetMultiple(1.5f);
    EXPECT_EQ(User().GetResource(21).amount, 7);
    // User() reads what the player holds, so it says 7 although the value itself was parsed with
    // 5.
    EXPECT_EQ(carrots->User()->Amount(), "7");

    // Half of 15 is 7.5, of which 7 is paid, so 100 becomes 107.
    GameItemManager::Parse(&Item("coins"), "15")->GetDivide(2);
    EXPECT_EQ(Coins(), "107");  // 100 to start, and 15 x 100 / 200
    EXPECT_EQ(GameItemManager::Parse(&Item("coins"), "1500")->PrintAmount(), "1500");
    // IsEnough compares with the balance: 1500 is asked and 107 is held.
    EXPECT_FALSE(GameItemManager::Parse(&Item("coins"), "1500")->IsEnough());

    const ItemValue box = GameItemManager::Parse(&Item("mint-box"), "1");
    EXPECT_EQ(box->Name(), "Box");
    // For a box GetMultiple hands back the same object and pays nothing, unlike the carrots above.
    // Get() is what opens it: 5 gems on top of 10, and 3 carrots on top of 7.
    EXPECT_EQ(&box->GetMultiple(3), box.get());
    EXPECT_EQ(Gems(), "10") << "a multiplied box grants nothing";
    box->Get();
    EXPECT_EQ(Gems(), "15");
    EXPECT_EQ(User().GetResource(21).amount, 10);
}

TEST_F(RewardsTest, ADrawSkipsLockedRowsAndFindsNothingWhenAllAreLocked) {
    GameBoxTable& box = Get<GameBoxTable>("box");
    // The draw is random, so one lucky pick would prove little; twenty in a row must all avoid the
    // locked row.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(box.Pick()->Item->ID, 3);
    GameBoxTable locked;
    // A table holding just the locked row has nothing to offer, and Pick answers null instead of
    // falling back to that row. Callers have to be ready for null.
    locked.RandomOnceDatas = {box.RandomOnceDatas[0]};
    EXPECT_EQ(locked.Pick(), nullptr);
    BuyLaterBlock();
    EXPECT_FALSE(GameItemManager::Parse(&Item("test-locked"))->Locked());
    // The table itself was not touched since the null answer, so the lock is evaluated at the time
    // of the draw and not when the table is filled.
    EXPECT_NE(locked.Pick(), nullptr);
}

TEST_F(RewardsTest, ACustomerLevelsByExperienceAndPaysTheNewStepsReward) {
    GameCustomer& customer = Get<GameCustomer>("customer");
    EXPECT_TRUE(customer.HasBlock());
    EXPECT_EQ(customer.Level(), 1);
    EXPECT_EQ(customer.RequireEXP(), 10);
    EXPECT_EQ(customer.Step(), 1);

    // One list collects the events of the customer and of the global hubs, so that their order
    // relative to each other can be compared.
    std::vector<std::string> heard;
    customer.OnCustomerEXPGot.Subscribe(&customer, [&](int exp) { heard.push_back(fmt::format("exp {}", exp)); });
    customer.OnCustomerLevelUpped.Subscribe(&customer, [&] { heard.push_back("level"); });
    GameEvents::OnCustomerLevelUpped.Subscribe(&customer,
                                               [&](int, int level) { heard.push_back(fmt::format("game {}", level)); });
    UnlockAlertEvents::OnUnlockAlert.Subscribe(&customer,
                                               [&](Sprite*, const std::string&) { heard.push_back("banner"); });
    customer.OnCustomerUnlocked.Subscribe(&customer, [&] { heard.push_back("unlocked"); });
    customer.OnCustomerEnded.Subscribe(&customer, [&] { heard.push_back("ended"); });

    // The ASSERT macros return from this lambda alone; after a fatal failure in a visit the test
    // body still goes on.
    const auto visit = [&] {
        // Every visit needs a frame of its own, because a second collection within one frame is
        // refused.
        Time::Advance(1.0f / 60);
        customer.StartCustomer();
        ASSERT_TRUE(customer.IsRunning());
        // Collecting before the visit is over must leave the customer unready and the visit
        // running.
        customer.GetReward({});
        ASSERT_FALSE(customer.ReadyToReward());
        // Ten minutes left, an hour taken off: ready at once.
        ASSERT_TRUE(customer.UseDecreaseTime());
        ASSERT_TRUE(customer.ReadyToReward());
        bool called = false;
        customer.GetReward({}, [&] { called = true; });
        ASSERT_TRUE(called);
    };
    // A visit brings 10 experience. The first fills level 1, which needs 10, so level 2 begins at
    // 0 of 20; the second and third fill that.
    visit();
    EXPECT_EQ(customer.Level(), 2);
    EXPECT_EQ(customer.EXP(), 0);
    EXPECT_EQ(customer.RequireEXP(), 20);
    visit();
    // Two visits in step 1 paid 5 coins each.
    EXPECT_EQ(Coins(), "110");
    heard.clear();
    visit();
    // Experience is told first, then the customer's own level event, then the global one with the
    // new level; the unlocking follows the banner, and the end of the visit comes last.
    EXPECT_THAT(heard, ElementsAre("exp 10", "level", "game 3", "banner", "unlocked", "ended"));
    EXPECT_TRUE(customer.IsMaxLevel());
    // 10 - 3 + 7 = 14. The third visit is already paid at the rate of the step it has just
    // reached.
    EXPECT_EQ(Gems(), "14") << "3 gems paid for the shortening, 7 for the reward of step 2";
    EXPECT_TRUE(Database().Collections().Get(901).CanReceive());
}

TEST_F(RewardsTest, ABonusThatCannotBePaidFallsBackToThePlainReward) {
    GameCustomer& customer = Get<GameCustomer>("customer");
    customer.StartCustomer();
    customer.UseDecreaseTime();
    bool called = false;
    // The callback must run on the fallback path too, and the 5 coins are the ordinary reward.
    customer.GetBonusReward({}, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(Coins(), "105");
}

TEST_F(RewardsTest, ALevelledQuestKeepsItsCountAndRaisesItsGoal) {
    GameQuest& levelled = Database().Quests().Get(900);
    GameQuest& plain = Database().Quests().Get(901);
    EXPECT_EQ(levelled.Title(), "Sell 10 wigs");
    // The goals of the three levels are 10, 15 and 20. Sixteen boxes pass the first two at once,
    // so two rewards can be taken in succession without further counting.
    for (int box = 0; box < 16; ++box) GameTaskManager::Count(TaskType::BankBox);
    GameTaskManager::Count(TaskType::BlockAdd);
    // The BlockAdd task was counted as well, yet the figure stays at 16: a quest listens to its
    // own task type.
    EXPECT_EQ(plain.Progress(), 16);
    ASSERT_TRUE(levelled.CanReceive());

    levelled.GetReward({});
    EXPECT_EQ(levelled.Max(), 15);
    EXPECT_TRUE(levelled.CanReceive());
    levelled.GetReward({});
    EXPECT_EQ(levelled.Title(), "Sell 20 wigs");
    EXPECT_FALSE(levelled.CanReceive());
    levelled.GetReward({});
    EXPECT_EQ(levelled.Title(), "Sell 20 wigs") << "a goal not yet reached pays nothing, whoever asks";
    // 16 + 4 reaches the last goal of 20 exactly, which is enough.
    for (int box = 0; box < 4; ++box) GameTaskManager::Count(TaskType::BankBox);
    levelled.GetReward({});
    EXPECT_TRUE(levelled.IsRewarded());
    EXPECT_THAT(levelled.Entry().rewardedLevels, ElementsAre(0, 1, 2));
    levelled.GetReward({});
    // One gem for each of the three levels; the call after the last reward adds none.
    EXPECT_EQ(Gems(), "13");

    User().ResetDaily();
    // The daily reset clears the count and the rewarded state but not the level, so the quest
    // resumes at its highest goal.
    EXPECT_EQ(levelled.Progress(), 0);
    EXPECT_FALSE(levelled.IsRewarded());
    EXPECT_EQ(levelled.Entry().level, 2);
}

TEST_F(RewardsTest, ABindingTwiceCountsEachTaskOnce) {
    // Boot has already bound the quests to the user's data. If binding again added a second
    // listener, the single box below would count as 2.
    Database().InitUserData();
    GameTaskManager::Count(TaskType::BankBox);
    EXPECT_EQ(Database().Quests().Get(901).Progress(), 1);
}

TEST_F(RewardsTest, AShopOfferWithALimitIsBoughtOncePerDay) {
    GameShopItem& offer = Database().ShopItems().Get(900);
    EXPECT_EQ(offer.PrintOriginCostAmount(), "1000");
    EXPECT_EQ(offer.NeedDescription(), "");
    EXPECT_FALSE(offer.Enabled());
    // 100 + 1300 = 1400 coins pay the price of 700 twice over. The second Buy therefore fails on
    // the limit and not for want of money, leaving 700 coins and one extra gem.
    User().AddCurrency(1, "1300");
    offer.Buy({});
    EXPECT_TRUE(offer.Purchased());
    EXPECT_EQ(offer.RemainBuyLimitCount(), 0);
    offer.Buy({});
    EXPECT_EQ(Coins(), "700");
    EXPECT_EQ(Gems(), "11");
    User().ResetDaily();
    EXPECT_FALSE(offer.Purchased());
}

TEST_F(RewardsTest, AProductionTimeOfferNamesItsHoursOrMinutes) {
    GameShopItem offer;
    offer.Item = &Item("coins-production");
    // The amount is in seconds. From an hour upwards whole hours are named and the rest is
    // dropped, so 5400 reads "1h"; below that whole minutes are, so 59 reads "0m".
    for (const auto& [amount, text] : std::vector<std::pair<std::string, std::string>>{
             {"7200", "2h"}, {"5400", "1h"}, {"1800", "30m"}, {"59", "0m"}}) {
        offer.Amount = amount;
        EXPECT_EQ(offer.ProductionTimeText(), text) << amount;
    }
    offer.Item = &Item("mint-box");
    EXPECT_EQ(offer.ProductionTimeText(), "");
    EXPECT_TRUE(offer.UseDetail());
}

TEST_F(RewardsTest, ACollectionIsGrantedOnceWhenAllItsObjectivesAreMet) {
    GameCollection& collection = Database().Collections().Get(900);
    EXPECT_FALSE(collection.CanReceive());
    BuyLaterBlock();
    ASSERT_TRUE(collection.CanReceive());
    int rewarded = 0;
    collection.OnCollectionGetRewarded.Subscribe(&collection, [&] { ++rewarded; });
    collection.GetReward({});
    // The repeated call must neither raise the event nor pay again: 10 + 4 gems, once.
    collection.GetReward({});
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(Gems(), "14");
    EXPECT_FALSE(collection.CanReceive());
}

TEST_F(RewardsTest, TheTaskCounterHearsTheFeaturesForAsLongAsItExists) {
    // The spawned managers carry the counter that turns feature events into task counts, so it has
    // to exist before the sale and the box below.
    Object& counter = Spawn(R"({"extends": "Templates/Scenes/Town/Managers"})");
    Database().Hairs().Get(900).Sold();
    Database().TreasureBoxSettings().OnTreasureBoxOpend.Raise();
    EXPECT_EQ(Database().Quests().Get(1).Progress(), 1) << "the shipped wig quest";
    EXPECT_EQ(Database().Quests().Get(901).Progress(), 1) << "a box of any kind";
    counter.Destroy();
    // A frame passes after Destroy before the next sale, which must then leave the quest at 1.
    Frames(1);
    Database().Hairs().Get(900).Sold();
    EXPECT_EQ(Database().Quests().Get(1).Progress(), 1);
}

TEST_F(RewardsTest, ABoxFliesEachOfItsRowsAndAStationRowFliesOnceThoughDoubled) {
    // The manager comes first, since its Instance is handed to Subscribe as the listener.
    Spawn(R"({"ItemRootingManager": {}})");
    std::vector<int> flights;
    ItemRootingManager::OnItemRooting.Subscribe(
        ItemRootingManager::Instance.Get(), [&](Vec3, int id, const ItemRootingSettings&) { flights.push_back(id); });
    GameItemManager::Rooting(&Item("mint-box"));
    EXPECT_THAT(flights, ElementsAre(3, 21)) << "the gems' currency, then the carrot";
    flights.clear();
    // Doubling shows in the amount, 4 gems over the initial 10, and not in the number of flights.
    Database().Stations().Get(1).GetReward(Vec2(10, 20), true);
    EXPECT_THAT(flights, ElementsAre(1, 3, 21)) << "coins, gems and the carrot, each once";
    EXPECT_EQ(Gems(), "14");
}

TEST_F(RewardsTest, AnAdOrATicketTriplesACustomersRewardWithinTheDaysAllowance) {
    // With useAd off the ad reward is paid within the call, so the results can be read straight
    // after it.
    Spawn(R"({"AdsManager": {"adSettings": {"class": "AdSettings", "useAd": false}}})");
    GameCustomer& customer = Get<GameCustomer>("customer");
    const auto ready = [&] {
        Time::Advance(1.0f / 60);
        customer.StartCustomer();
        customer.UseDecreaseTime();
    };
    ready();
    customer.GetAdReward({});
    // The record keeps the total experience: 30 covers the 10 of level 1 and the 20 of level 2,
    // where EXP() counts within the level.
    EXPECT_EQ(customer.Entry().exp, 30) << "three times the experience";
    // That lifts it into step 2, whose reward is paid: three times 7 gems, after one paid for the shortening.
    EXPECT_EQ(Gems(), "30");
    EXPECT_EQ(Coins(), "100");
    // Ads and tickets draw on one daily allowance of 5; the ticket below takes it to 3.
    EXPECT_EQ(Database().CustomerSettings().RemainAdCount(), 4);

    ready();
    customer.GetAdTicketReward({});
    EXPECT_EQ(Gems(), "29") << "no ticket: nothing but the shortening";
    User().ChargeTVHouseTicket(1, 5);
    // No frame has passed since the refused attempt, so a refusal does not use up the frame's
    // collection. The gems go from 29 to 50, three times 7.
    customer.GetAdTicketReward({});
    EXPECT_EQ(Gems(), "50");
    EXPECT_EQ(Database().CustomerSettings().RemainAdCount(), 3);
    EXPECT_EQ(User().GetTVHouse().ticketCount, 0);
}

TEST_F(RewardsTest, OneFramePaysOneCustomerCollectionWhateverStartsAnother) {
    Spawn(R"({"AdsManager": {"adSettings": {"class": "AdSettings", "useAd": false}}})");
    GameCustomer& customer = Get<GameCustomer>("customer");
    // Unlike the helper of the test before, this one does not advance the time, because the frame
    // is what is being tested.
    const auto ready = [&] {
        customer.StartCustomer();
        customer.UseDecreaseTime();
    };
    // A handler that sends the customer straight out again, as a hasty popup might, and collects at once.
    int paid = 0;
    customer.OnCustomerEnded.Subscribe(&customer, [&] {
        // The handler runs inside GetReward and leaves a new, already finished visit behind.
        // Without the frame rule the three calls below would find it ready and pay again.
        ++paid;
        ready();
    });
    Time::Advance(1.0f / 60);
    ready();
    customer.GetReward({});
    customer.GetBonusReward({});
    customer.GetAdReward({});
    customer.GetAdTicketReward({});
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(customer.ReadyToReward()) << "the new visit waits for the next frame";
    EXPECT_EQ(Database().CustomerSettings().RemainAdCount(), 5) << "no allowance spent on a refused collection";

    Time::Advance(1.0f / 60);
    customer.GetReward({});
    EXPECT_EQ(paid, 2);
}

TEST_F(RewardsTest, AnAdOfferOfTheShopPaysOnTheAdAlone) {
    Spawn(R"({"AdsManager": {"adSettings": {"class": "AdSettings", "useAd": false}}})");
    GameShopItem& offer = Database().ShopItems().Get(2);
    EXPECT_TRUE(offer.Enabled());
    EXPECT_EQ(offer.ProductionTimeText(), "5m");
    offer.Buy({});
    EXPECT_EQ(User().GetShopItem(2).amount, 1);
    // The 5 minutes are 300 seconds, so a round takes 6; 50 x 5 = 250 coins join the initial 100.
    EXPECT_EQ(Coins(), "350") << "five minutes of the wool mill: 50 rounds of 5 coins";
}

}  // namespace
