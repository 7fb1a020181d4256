/*
 * Checks the operations of the user manager that need definitions: wallets, blocks, products,
 * quests, purchases, the daily reset and the refund of room levels. The fixture adds a currency
 * and a block of its own before the boot, and the tests then call User() and read the records, the
 * stored text and the events heard. Two rules recur: an operation that cannot be paid takes
 * nothing, and a change is stored before it is announced. Handlers check the second by looking
 * into Prefs while they run.
 */
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/definitions/DefinitionsFixture.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/products/GameHair.h"
#include "core/events/GameEvents.h"
#include "core/time/TimeManager.h"
#include "engine/platform/Prefs.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"

namespace {

// The operations that go through definitions, over the shipped database and the definitions' test fixture.
class UserEconomyTest : public DefinitionsFixture {
protected:
    // The constructor runs before SetUp, so the added files are in place when Boot reads the
    // database. The annex costs 10 pearls, and a new wallet holds 25.
    UserEconomyTest() {
        AddContent("Database/Currencies/test-pearls.json",
                   R"({"class": "GameCurrency", "ID": 950, "StartValue": "25"})");
        AddContent("Database/Blocks/test-annex.json", R"({"class": "GameBlock", "ID": 950,
            "BlockCost": {"Currency": "Database/Currencies/test-pearls", "Amount": "10"},
            "UseUpgradeParentBlock": true, "UpgradeParentBlock": "Database/Blocks/test-owned"})");
    }

    void SetUp() override { Boot(); }

    static void SetCoins(const std::string& amount) {
        // Spends the whole balance first, so the result is exactly the given amount whatever was
        // held before.
        User().UseCurrency(1, Coins());
        User().AddCurrency(1, amount);
    }
    // Changes the record directly: nothing is paid, saved or announced, and a test that needs the
    // level in the store has to save it by some other step.
    static void SetLevel(const BlockEntry& record, int level) { const_cast<BlockEntry&>(record).level = level; }

    // Whether the operation saved.
    template <class Operation>
    static bool Saves(Operation operation) {
        // With the stored lists deleted, the key can only return if the operation writes it. A
        // save that touches "s" alone is not noticed.
        Prefs::Delete("sl");
        operation();
        return Prefs::Has("sl");
    }
};

TEST_F(UserEconomyTest, ANewWalletStartsWithItsStartValueAndSaysSoBeforeItIsReturned) {
    std::vector<std::string> heard;
    const GameCurrency& pearls = Database().Currencies().Get(950);
    // Subscribed before the first GetCurrency, because that call creates the wallet and announces
    // its start value.
    const_cast<GameCurrency&>(pearls).OnCurrencyChanged.Subscribe(&User(), [&](const std::string& amount) {
        heard.push_back(amount);
        EXPECT_NE(Prefs::GetString("sl").find(R"({"currencyId":950,"amount":")" + amount + "\"}"), std::string::npos);
    });
    EXPECT_TRUE(Saves([] { EXPECT_EQ(User().GetCurrency(950).amount, "25"); }));
    EXPECT_EQ(heard, (std::vector<std::string>{"25"}));
    // The second call finds the record and has no reason to save.
    EXPECT_FALSE(Saves([] { User().GetCurrency(950); }));

    User().AddCurrency(950, "74");
    // 25 + 74 = 99, one short of the price. The refusal leaves the balance alone and is absent
    // from the list of amounts heard.
    EXPECT_FALSE(User().UseCurrency(950, "100"));
    EXPECT_EQ(User().GetCurrency(950).amount, "99");
    User().AddCurrency(950, "1");
    EXPECT_TRUE(User().UseCurrency(950, "100"));
    EXPECT_EQ(User().GetCurrency(950).amount, "0");
    // Paying nothing counts as a success and is saved and announced like any payment, which is why
    // "0" is heard twice.
    EXPECT_TRUE(Saves([] { EXPECT_TRUE(User().UseCurrency(950, "0")); }));
    EXPECT_EQ(heard, (std::vector<std::string>{"25", "99", "100", "0", "0"}));

    EXPECT_THROW(User().AddCurrency(950, "-5"), std::invalid_argument);
    EXPECT_THROW(User().AddCurrency(950, "many"), std::invalid_argument);
    // The amounts refused above must be rejected before the balance is changed.
    EXPECT_EQ(User().GetCurrency(950).amount, "0");
}

TEST_F(UserEconomyTest, ABlockBoughtBesideItsParentStartsAtTheParentsLevel) {
    std::vector<int> added;
    GameEvents::OnBlockAdded.Subscribe(&User(), [&](int id) { added.push_back(id); });
    SetLevel(User().GetBlock(900), 7);
    // 25 - 20 leaves 5 pearls, too few for the price of 10.
    User().UseCurrency(950, "20");
    EXPECT_FALSE(Saves([] { EXPECT_FALSE(User().BuyBlock(950)); }));
    EXPECT_EQ(User().GetBlock(950).amount, 0);

    User().AddCurrency(950, "10");
    EXPECT_TRUE(User().BuyBlock(950));
    EXPECT_EQ(User().GetBlock(950).amount, 1);
    // Level 7 is the parent's, copied at the purchase; an ordinary new record would start at 1.
    EXPECT_EQ(User().GetBlock(950).level, 7);
    EXPECT_EQ(User().GetCurrency(950).amount, "5");
    EXPECT_EQ(added, (std::vector{950}));
    // An ID without a definition throws rather than creating a record.
    EXPECT_THROW(User().GetBlock(12345), std::invalid_argument);
}

TEST_F(UserEconomyTest, ABlockAddedIsToldInOneOrderWhetherTheBlockOrTheUserManagerBuysIt) {
    GameBlock& annex = Database().Blocks().Get(950);
    std::vector<std::string> heard;
    GameEvents::OnBlockAdded.Subscribe(&User(), [&](int id) {
        heard.push_back(fmt::format("game {}", id));
        EXPECT_NE(Prefs::GetString("sl").find(R"({"blockId":950,)"), std::string::npos) << "saved first";
    });
    GameBlock::OnBlockBought.Subscribe(&User(), [&](GameBlock& block) { heard.push_back("popups " + block.Path()); });
    GameBlock::OnBlockBuildLive.Subscribe(&User(), [&](GameBlock& block) { heard.push_back("build " + block.Path()); });
    annex.OnBlockAdded.Subscribe(&User(), [&](GameBlock& block) { heard.push_back("added " + block.Path()); });

    User().UseCurrency(950, "20");
    // Both ways of buying are tried with 5 pearls, so neither may announce anything before the
    // payment has succeeded.
    EXPECT_FALSE(User().BuyBlock(950));
    annex.Buy();
    EXPECT_TRUE(heard.empty()) << "nothing is told of a purchase not paid";

    const std::string path = annex.Path();
    const std::vector<std::string> once{"game 950", "popups " + path, "build " + path, "added " + path};
    // 5 + 5 pays for exactly one annex. The wallet is then filled again, so that the second
    // purchase takes the other way under the same conditions.
    User().AddCurrency(950, "5");
    EXPECT_TRUE(User().BuyBlock(950));
    EXPECT_EQ(heard, once);
    heard.clear();
    User().AddCurrency(950, "10");
    annex.Buy();
    EXPECT_EQ(heard, once);
}

TEST_F(UserEconomyTest, AnUpgradePaysTheCostOfItsLevelAndIsAnnouncedAfterTheSave) {
    GameBlock& block = Database().Blocks().Get(900);
    SetLevel(User().GetBlock(900), 4);
    std::vector<std::pair<int, int>> upgrades;
    block.OnBlockUpgraded.Subscribe(&User(), [&](GameBlock&, int from, int to) {
        upgrades.emplace_back(from, to);
        // The doubled brace is how fmt writes a single one. The text sought holds the new level,
        // so the handler fails if the event comes before the save.
        EXPECT_NE(Prefs::GetString("sl").find(fmt::format(R"({{"blockId":900,"level":{},)", to)), std::string::npos);
    });
    // One coin short of the cost, to catch a comparison that is off by one.
    SetCoins("129");
    EXPECT_FALSE(User().UpgradeBlock(900));
    SetCoins("130");  // The cost curve at level 4: 100 + 3 x 10.
    EXPECT_TRUE(User().UpgradeBlock(900));
    EXPECT_EQ(Coins(), "0");
    EXPECT_EQ(upgrades, (std::vector<std::pair<int, int>>{{4, 5}}));
    upgrades.clear();

    SetLevel(User().GetBlock(900), UserManager::levelLimit - 3);
    // The level is set before the cost is asked for, since the cost depends on it. Three levels
    // remain up to the limit, and they are announced as one step and not as three.
    SetCoins(block.MultipleUpgradeCost());
    EXPECT_TRUE(User().MultipleUpgradeBlock(900));
    EXPECT_EQ(User().GetBlock(900).level, UserManager::levelLimit) << "the saved format's limit";
    EXPECT_EQ(upgrades, (std::vector<std::pair<int, int>>{{UserManager::levelLimit - 3, UserManager::levelLimit}}));
}

TEST_F(UserEconomyTest, AProductsRecordIsMadeEvenWhenItsUpgradeCannotBePaid) {
    SetCoins("0");
    // The upgrade reports failure, yet the lists are written, because looking up the product has
    // created its record at level 1.
    EXPECT_TRUE(Saves([] { EXPECT_FALSE(User().UpgradeHair(901)); }));
    EXPECT_EQ(User().GetHair(901).level, 1);
    SetCoins("100");
    EXPECT_TRUE(User().UpgradeHair(901));
    EXPECT_EQ(User().GetHair(901).level, 2);
}

TEST_F(UserEconomyTest, TheShelfTakesOnlyProductsThatExistAtPricesThatAreAmounts) {
    const auto unit = User().AddProduceHair(900, 1, "40", true);
    EXPECT_EQ(unit->hairId, 900);
    // The returned unit is the very object in the list and not a copy, so a caller can identify it
    // later by its pointer.
    EXPECT_EQ(User().sl.hairProduces.back().get(), unit.get());
    EXPECT_THROW(User().AddProduceHair(12345, 1, "40", false), std::invalid_argument);
    EXPECT_THROW(User().AddProduceHair(900, 1, "-40", false), std::invalid_argument);
    // Both refused units were rejected before anything was appended.
    EXPECT_EQ(User().sl.hairProduces.size(), 1u);
}

TEST_F(UserEconomyTest, FeatureRecordsAreMadeFromTheirDefinitions) {
    // The first access creates each record with values from its definition: the room's theme, the
    // quest's task, and no skin for the character.
    EXPECT_EQ(User().GetRoom(900).roomThemeId, 900);
    EXPECT_EQ(User().GetQuest(901).objective.taskId, 900);
    EXPECT_EQ(User().GetNPCSkin(900).skinId, NPCSkinEntry::noSkin);
    EXPECT_THROW(User().GetNPCSkin(12345), std::invalid_argument);
    EXPECT_THROW(User().GetQuest(12345), std::invalid_argument);
}

TEST_F(UserEconomyTest, ALevelledQuestMovesOnUntilItsLastLevelAndThenFinishes) {
    User().ProgressQuest(900, 4);
    // Progress is 4, below the first goal of 10. RewardQuest moves the record on without looking
    // at the goal; that check belongs to GameQuest::GetReward, so other callers have to make it
    // themselves.
    for (int reward = 0; reward < 3; ++reward) User().RewardQuest(900);
    const QuestEntry& quest = User().GetQuest(900);
    EXPECT_EQ(quest.rewardedLevels, (std::vector{0, 1, 2}));
    // The third reward finishes the quest and leaves the level at the last index, 2, instead of
    // moving past it.
    EXPECT_EQ(quest.level, 2);
    EXPECT_EQ(quest.state, QuestEntry::finished);
    EXPECT_EQ(quest.objective.progress, 4);

    // A quest without levels finishes with its first reward.
    User().RewardQuest(901);
    EXPECT_EQ(User().GetQuest(901).state, QuestEntry::finished);
}

TEST_F(UserEconomyTest, PurchasesPayFirstAndChangeNothingWhenTheyCannot) {
    SetCoins("5");
    EXPECT_FALSE(User().BuyRoomTheme(901, 1, "6"));
    EXPECT_EQ(User().GetRoomTheme(901).amount, 0);
    EXPECT_TRUE(User().BuyRoomTheme(901, 1, "5"));
    EXPECT_EQ(User().GetRoomTheme(901).amount, 1);

    SetCoins("2");
    // For music a missing record is null, whereas GetRoomTheme above gives a record with amount 0.
    EXPECT_EQ(User().GetBGM(77), nullptr);
    EXPECT_TRUE(User().BuyBGM(77, 1, "1"));
    // A second purchase of the same piece adds to its amount; the third fails because both coins
    // are spent.
    EXPECT_TRUE(User().BuyBGM(77, 1, "1"));
    EXPECT_FALSE(User().BuyBGM(77, 1, "1"));
    EXPECT_EQ(User().GetBGM(77)->amount, 2);

    SetCoins("3");
    EXPECT_TRUE(User().BuyRoomCharacter(900, 1, "1"));
    EXPECT_TRUE(User().BuyRoomDecoration(900, 1, "2"));
    EXPECT_EQ(Coins(), "0");
    EXPECT_EQ(User().GetRoomCharacter(900).amount, 1);
    EXPECT_EQ(User().GetRoomDecoration(900).amount, 1);
}

TEST_F(UserEconomyTest, TheDailyResetRenewsTodaysAllowancesAndKeepsTheRest) {
    // Uses up one allowance after another, so that the reset has something to renew in each of
    // them.
    User().GetQuest(900);
    User().ProgressQuest(900, 7);
    User().RewardQuest(900);
    User().RewardQuest(900);
    User().RewardQuest(900);
    User().BuyShopItem(900, 2);
    // This ID has no shop definition, so the reset cannot tell whether it has a daily limit.
    User().BuyShopItem(12345, 2);
    User().UseTreasureBoxFree();
    User().UseTreasureBoxAdCount();
    User().GetZandler(3);
    User().UseZandlerAdCount();
    User().UseMonopolyAdCount();
    User().UseCustomerSettingAdCount();
    User().NoWatchTodayEventNotice(4);
    // A date long past, so that the check for today's date below proves that the reset wrote it.
    User().s.accessDate = "2020-01-01 00:00:00";

    User().ResetDaily();
    const QuestEntry& quest = User().GetQuest(900);
    EXPECT_EQ(quest.state, QuestEntry::open);
    EXPECT_EQ(quest.objective.progress, 0);
    // The count and the state start over, but the levels already rewarded stay recorded and the
    // quest does not fall back to level 0.
    EXPECT_EQ(quest.level, 2);
    EXPECT_EQ(quest.rewardedLevels, (std::vector{0, 1, 2}));
    EXPECT_EQ(User().GetShopItem(900).amount, 0);
    // Only the day's amount returns to 0; the state still says that the offer was bought once.
    EXPECT_EQ(User().GetShopItem(900).state, ShopItemEntry::bought);
    EXPECT_EQ(User().GetShopItem(12345).amount, 2) << "a record without a definition is left alone";
    EXPECT_TRUE(User().GetTreasureBox().useFree);
    EXPECT_EQ(User().GetTreasureBox().adCount, 0);
    EXPECT_EQ(User().s.zandler.adCount, 0);
    EXPECT_EQ(User().s.monopoly.adCount, 0);
    EXPECT_EQ(User().s.customerSetting.adCount, 0);
    EXPECT_EQ(User().GetEventNotice(4).state, EventNoticeEntry::shown);
    EXPECT_EQ(User().s.tvHouse.ticketCount, Database().TVHouseSettings().MaxTicketCount());
    EXPECT_EQ(User().AccessDate(), TimeManager::Now().Date().ToString());
    EXPECT_NE(Prefs::GetString("s").find(User().AccessDate()), std::string::npos);
}

TEST_F(UserEconomyTest, RoomLevelsArePaidBackAtTheNextStartAndOnlyOnce) {
    UserManager::SL& sl = User().sl;
    sl.roomCharacters.push_back(std::make_shared<RoomCharacterEntry>(RoomCharacterEntry{900, 3, 1}));
    sl.roomDecorations.push_back(std::make_shared<RoomDecorationEntry>(RoomDecorationEntry{900, 2, 1}));
    // No definition exists for this character, so its level has no known cost; it must be neither
    // refunded nor reset.
    sl.roomCharacters.push_back(std::make_shared<RoomCharacterEntry>(RoomCharacterEntry{12345, 5, 1}));
    SetCoins("0");
    // Init loads from the store, so the records and the empty wallet have to be written first.
    User().SaveData();

    User().Init();
    EXPECT_EQ(Coins(), "310");  // 100 and 110 for the character, 100 for the decoration.
    EXPECT_EQ(User().GetRoomCharacter(900).level, 1);
    EXPECT_EQ(User().GetRoomDecoration(900).level, 1);
    EXPECT_EQ(User().GetRoomCharacter(12345).level, 5);

    // The first start has lowered the levels to 1, and a level of 1 has nothing to pay back. Were
    // that not stored, every start would pay the 310 again.
    User().Init();
    EXPECT_EQ(Coins(), "310");
}

}  // namespace
