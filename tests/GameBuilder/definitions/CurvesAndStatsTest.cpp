/*
 * Checks the game's arithmetic and its change events, first on level curves built by hand, then on
 * stats, blocks, products and production items over the loaded database. The curve cases need no
 * database, so a wrong formula shows there apart from any binding trouble. In the economy tests a
 * block's level and rows feed stats, and stats feed sale prices and production, with events
 * carrying a change onward. The sums there rest on the fixture's rows and on the 100 coins a new
 * game starts with, so changing either means working them out again.
 */
#include "DefinitionsFixture.h"
#include "GameBuilder/areas/GameOpenArea.h"
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/products/GameProduction.h"
#include "GameBuilder/stats/GameLevel.h"
#include "GameBuilder/stats/GameStat.h"

namespace {

using testing::ElementsAre;

// ---- Level curves, on their own

struct CurveCase {
    // Also becomes the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // More than one may be set: addition is then taken first. With none set the value is zero,
    // whatever the base.
    bool addition, power, multiple;
    std::string base;
    float start, step;
    std::vector<GameLevel::LevelBonusData> bonuses;
    int level;
    std::string value;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CurveCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const CurveCase& curve, std::ostream* out) {
    *out << curve.name;
}

class LevelCurveTest : public testing::TestWithParam<CurveCase> {};

TEST_P(LevelCurveTest, GivesTheValueAtALevel) {
    const CurveCase& c = GetParam();
    GameLevel curve;
    curve.UseAddition = c.addition;
    curve.UsePower = c.power;
    curve.UseMultiple = c.multiple;
    curve.BaseValue = c.base;
    curve.StartCoefficient = c.start;
    // One step serves both formulas, and the flags decide which of the two is read.
    curve.AdditionValue = curve.PowerValue = c.step;
    curve.LevelBonuses = c.bonuses;
    EXPECT_EQ(curve.Leveling(c.level), c.value);
    EXPECT_EQ(curve.Leveling(c.level, 10), c.value) << "the multi form gives the same value";
}

// The last row is out of order on purpose of the walk. Level 12 passes all three, 12 x 2 x 3 x 10
// = 720, while level 8 takes the first, stops at 10 and never reaches the row for 7: 8 x 2 = 16.
const std::vector<GameLevel::LevelBonusData> bonuses{{5, 2}, {10, 3}, {7, 10}};

// Level 1 is the base itself, so level 3 takes two steps: 100 + 2 x 10 = 120 by addition, and 100
// x 1.15 x 1.15 = 132.25, cut to 132, by power. Where all three flags are set, the step of 10
// would give 1000 by power and 200 by multiple, so 110 can only come from addition.
INSTANTIATE_TEST_SUITE_P(
    Curves, LevelCurveTest,
    testing::Values(
        CurveCase{"AdditionAtTheFirstLevel", true, false, false, "100", 1, 10, {}, 1, "100"},
        CurveCase{"AdditionAtTheThirdLevel", true, false, false, "100", 1, 10, {}, 3, "120"},
        // 1.05f times 100 is 104.99999 in single precision, and rounds down.
        CurveCase{"StartCoefficientFloorsInSinglePrecision", false, false, true, "100", 1.05f, 0, {}, 1, "104"},
        CurveCase{"PowerTruncates", false, true, false, "100", 1, 1.15f, {}, 3, "132"},
        CurveCase{"BonusesMultiplyFromTheirLevelOn", false, false, true, "1", 1, 0, bonuses, 12, "720"},
        CurveCase{"TheBonusWalkStopsAtTheFirstHigherLevel", false, false, true, "1", 1, 0, bonuses, 8, "16"},
        CurveCase{"NoBonusBelowTheFirstRow", false, false, true, "1", 1, 0, bonuses, 4, "4"},
        CurveCase{"AdditionWinsOverPower", true, true, true, "100", 1, 10, {}, 2, "110"},
        CurveCase{"NoFormulaIsZero", false, false, false, "100", 1, 10, {}, 5, "0"}),
    [](const testing::TestParamInfo<CurveCase>& info) { return std::string(info.param.name); });

// ---- Stats, blocks and products over the database

class EconomyTest : public DefinitionsFixture {
protected:
    void SetUp() override { Boot(); }
};

TEST_F(EconomyTest, AStatSumsWhatIsOwnedAndRisesByItsBonusesInPercent) {
    // (150 + 100) x 115 / 100 is 287.5, cut to 287. Counting the later block's 1000 as well would
    // give 1437.
    GameStat& plain = Database().Stats().Get(900);
    // 150 from the owned block's level and 100 from its row; the later block is not owned. Bonuses: 10% and 5%.
    EXPECT_EQ(plain.TotalValue(), "287");
    EXPECT_EQ(Database().Stats().Get(901).PrintTotalValue(), "10%");
    EXPECT_TRUE(User().sl.blocks.empty() || User().GetBlock(900).amount == 0)
        << "a block owned from the start needs no saved record";
}

TEST_F(EconomyTest, AnUpgradePaysMovesTheLevelOnAndRefreshesTheStats) {
    GameBlock& block = Database().Blocks().Get(900);
    GameStat& plain = Database().Stats().Get(900);
    ASSERT_EQ(plain.TotalValue(), "287");
    std::vector<std::pair<int, int>> upgrades;
    block.OnBlockUpgraded.Subscribe(&block, [&](GameBlock&, int from, int to) { upgrades.emplace_back(from, to); });
    int bonusChanges = 0;
    Database().Stats().Get(901).OnStatChanged.Subscribe(&block, [&] { ++bonusChanges; });

    // With the 100 coins at the start this makes 1100, and the first upgrade takes 100 of them.
    User().AddCurrency(1, "1000");
    EXPECT_EQ(block.UpgradeCost(), "100");
    ASSERT_TRUE(block.Upgradable());
    ASSERT_TRUE(block.Upgrade());
    EXPECT_THAT(upgrades, ElementsAre(std::pair(1, 2)));
    EXPECT_EQ(Coins(), "1000");
    EXPECT_EQ(block.UpgradeCost(), "110");
    EXPECT_EQ(block.StatValue(), "160");
    EXPECT_EQ(plain.TotalValue(), "299");  // (160 + 100) x 115 / 100
    EXPECT_GT(bonusChanges, 0);

    // The second upgrade reaches level 3, the stat curve's last, worth 170. The next value simply
    // goes one step further along the curve.
    ASSERT_TRUE(block.Upgrade());
    EXPECT_TRUE(block.IsMaxLevel());
    EXPECT_FALSE(block.Upgradable());
    EXPECT_EQ(block.NextStatValue(), "180") << "the next value is still worked out past the last level";
}

TEST_F(EconomyTest, ABlockIsUnlockedWhenBothItsRequirementsAreMetAndPaysItsAmountThoughFree) {
    GameBlock& later = Database().Blocks().Get(901);
    EXPECT_FALSE(later.Unlocked());
    // The other requirement, owning block 900, is met from the start, so this is the one still
    // open.
    Database().OpenAreas().Get(900).Unlock();
    EXPECT_TRUE(later.Unlocked());
    // Brings the wallet to exactly the price of 1000, so the zero left afterwards shows that the
    // amount was charged.
    User().AddCurrency(1, "900");
    ASSERT_TRUE(later.Buyable());
    int added = 0;
    later.OnBlockAdded.Subscribe(&later, [&](GameBlock&) { ++added; });
    later.Buy();
    EXPECT_EQ(added, 1);
    EXPECT_EQ(Coins(), "0");
    EXPECT_TRUE(later.HasEntry());
    EXPECT_FALSE(later.Buyable());
}

TEST_F(EconomyTest, ASalePriceTakesItsUpgradeStatInPercentAndFollowsItsBlock) {
    GameHair& owned = Database().Hairs().Get(900);
    GameHair& later = Database().Hairs().Get(901);
    EXPECT_EQ(owned.SellPrice(), "230");  // 200 x 115 / 100
    EXPECT_FALSE(later.HasEntry());
    EXPECT_FALSE(later.Upgradable());
    // Both products raise the same craft stat, but only an owned one adds its 15, hence 115
    // percent for either price.
    EXPECT_EQ(later.SellPrice(), "230") << "the stat counts the owned product alone";

    User().AddCurrency(1, "900");
    Database().OpenAreas().Get(900).Unlock();
    // The second product now adds its own 15, making 200 x 130 / 100 = 260 for a price worked out
    // afresh.
    Database().Blocks().Get(901).Buy();
    EXPECT_TRUE(later.HasEntry());
    EXPECT_EQ(later.SellPrice(), "260") << "buying the block drops the cached price";
    EXPECT_EQ(owned.SellPrice(), "230") << "another product's change of the stat leaves a cached price be";
}

TEST_F(EconomyTest, AProductionItemIsWorthThatMuchOfTheTownsProduction) {
    GameItem& shellTime = Assets::Get<GameItem>("Database/Items/test-shell-time");
    // 3600 seconds are 600 rounds of 6 seconds, at 50 shells each.
    EXPECT_EQ(GameItemManager::Parse(&shellTime, "3600")->Amount(), "30000");
    EXPECT_EQ(GameItemManager::Parse(&shellTime, "3600")->PrintAmount(), "30a");
    // Only whole rounds count: 5 seconds are less than one round of 6, while the 60 below are 10
    // rounds and give 500.
    EXPECT_EQ(GameItemManager::Parse(&shellTime, "5")->Amount(), "0");
    GameItemManager::Parse(&shellTime, "60")->Get();
    EXPECT_EQ(User().GetCurrency(900).amount, "500");
}

TEST_F(EconomyTest, ATutorialCycleIsSlowUntilItsTutorialIsCleared) {
    // Made by hand with no times set, so both 6 and 1 are the class's own defaults.
    GameProduction production;
    production.UseTutorial = true;
    production.TutorialId = 7;
    EXPECT_EQ(production.CurrentProductionTime(), 6);
    User().CompleteTutorial(7);
    EXPECT_EQ(production.CurrentProductionTime(), 1);
}

TEST_F(EconomyTest, BindingTwiceLeavesOneSubscriptionOfEachKind) {
    Database().InitUserData();
    Database().InitUserData();
    GameStat& plain = Database().Stats().Get(900);
    int changes = 0;
    plain.OnStatChanged.Subscribe(&plain, [&] { ++changes; });
    // Stat 901 is a bonus of stat 900, so its reset is passed on as a change of 900. Each leftover
    // subscription from an earlier binding would add one more.
    Database().Stats().Get(901).Reset();
    EXPECT_EQ(changes, 1);
}

TEST_F(EconomyTest, ANewProgressIsReadAfterBinding) {
    GameBlock& block = Database().Blocks().Get(901);
    // This first reading matters: an entry held on to from here would still say level 1 after the
    // new progress is taken.
    EXPECT_EQ(block.Entry().level, 1);
    ASSERT_TRUE(User().SetCloudData(R"({"s": {}, "sl": {"blocks": [{"blockId": 901, "level": 4, "amount": 1}]}})"));
    EXPECT_EQ(block.Entry().level, 4);
    EXPECT_TRUE(block.HasEntry());
}

TEST_F(EconomyTest, ACloudCopyIsReadAtOnceByWhatListensWhileItIsTaken) {
    GameCurrency& coins = Database().Currencies().Get(1);
    ASSERT_EQ(coins.Entry().amount, "100");
    std::vector<std::string> seen;
    // Reads the entry inside the callback rather than afterwards, to catch a stale wallet at the
    // very moment of the announcement.
    coins.OnCurrencyChanged.Subscribe(&coins, [&](const std::string&) { seen.push_back(coins.Entry().amount); });
    // The character's second level is paid back as the copy is taken, which announces the coins.
    ASSERT_TRUE(User().SetCloudData(R"({"s": {}, "sl": {"currencies": [{"currencyId": 1, "amount": "5"}],
        "roomCharacters": [{"roomCharacterId": 900, "level": 2, "amount": 1}]}})"));
    ASSERT_FALSE(seen.empty());
    // The copy's 5 coins plus the 100 that the character's first upgrade costs. A listener still
    // reading the old wallet would not see this sum.
    EXPECT_EQ(seen.front(), "105");
    EXPECT_EQ(coins.Entry().amount, "105");
}

}  // namespace
