/*
 * Tests the treasure box popup: which ways to open a box it offers, what each costs, and when the
 * reward is granted. Open prepares the game, with the required block built, 100 gems held and the
 * tickets charged, and only then shows the popup. Tests change the box settings and show the popup
 * again to have its buttons follow. Rewards are granted when the opening starts, so balances are
 * checked early and the flight of the rewards is checked separately. The last tests cover the odds
 * list and the text of its percentages.
 */
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameBoxTable.h"
#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/Stage.h"
#include "services/ads/PosterAdService.h"
#include "support/GameTest.h"
#include "ui/popup/PopupManager.h"
#include "ui/treasure/UIPopupTreasureBox.h"
#include "ui/treasure/UIPopupTreasureBoxDetail.h"
#include "world/treasure/GameBuilderTreasureBoxSettings.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"

namespace {

class TreasureBoxPopupTest : public GameTest {
protected:
    // The player holds exactly that much of the currency.
    static void Have(int currency, const std::string& amount) {
        UserManager& user = *UserManager::Instance;
        // AddCurrency adds to the balance, so what is held is spent to the last first.
        user.UseCurrency(currency, user.GetCurrency(currency).amount);
        user.AddCurrency(currency, amount);
    }
    // The ad faults are static and shared between tests. Clearing them before and after keeps one
    // test's setting from reaching another.
    TreasureBoxPopupTest() { PosterAdService::faults = {}; }
    ~TreasureBoxPopupTest() override { PosterAdService::faults = {}; }

    void Open(int tickets = 0) {
        Launch();
        Play("town");
        box = &GameDatabase::Instance->TreasureBoxSettings();
        // The box has a block as its requirement, so that block is built before the popup is
        // shown.
        UserManager::Instance->TestBlockBuild(box->RequirementBlock->ID);
        Have(3, "100");
        GameDatabase::Instance->TVHouseSettings().ChargeTicket(tickets);
        PopupManager::Instance->Show(PopupType::TreasureBox);
        Play("until TreasureBoxPopup/Panel\nwait 0.5");
    }
    // From the tap through the opening, the fly-out and the close, until the buttons are back.
    void OpenAndWait(std::string_view button) { Play(fmt::format("tap {}\nwait 0.3\nuntil Ways 6\nwait 0.2", button)); }
    static std::string Gems() { return UserManager::Instance->GetCurrency(3).amount; }
    // at(0) throws when nothing is found, so a wrong path ends the test instead of reading past an
    // empty list.
    static Object& Find(std::string_view path) { return *Stage::FindAll(path).at(0); }

    // Null until Open has run.
    GameBuilderTreasureBoxSettings* box = nullptr;
    static constexpr int goldenComb = 35;
};

TEST_F(TreasureBoxPopupTest, AFreshGameOpensTheFreeBoxAndThenOffersTheOthers) {
    Open();
    Play("expect Ways/FreeButton\nexpect-no Ways/AdButton\nexpect-no Ways/BuyButton\nexpect-no Ways/AdCount");
    // The three balances are joined into one text, so a reward in any of them makes it differ.
    const auto held = [] {
        UserManager& user = *UserManager::Instance;
        return user.GetCurrency(1).amount + "/" + user.GetCurrency(3).amount + "/" + user.GetCurrency(4).amount;
    };
    const std::string before = held();
    Play("tap Ways/FreeButton\nwait 0.1");
    EXPECT_FALSE(box->IsFree());
    EXPECT_NE(held(), before) << "the reward is granted as the box starts to open";
    // The buttons are gone while the box opens, and the script waits for their return to see the
    // next offer.
    Play("expect-no Ways");
    Play("until Ways 6\nwait 0.2");
    Play("expect-no Ways/FreeButton\nexpect Ways/AdButton\nexpect Ways/AdCount 3/3\nexpect Ways/BuyButton");
}

TEST_F(TreasureBoxPopupTest, ATicketStandsInForTheAdAndBothUseTheDaysBoxes) {
    Open(1);
    // Marks the free box as taken without opening it. The popup is then shown again, so its
    // buttons are chosen anew: with a ticket held, that one takes the place of the ad.
    box->UseFree();
    PopupManager::Instance->Show(PopupType::TreasureBox);
    Play("wait 0.2\nexpect Ways/TicketButton\nexpect-no Ways/AdButton");
    OpenAndWait("Ways/TicketButton");
    EXPECT_EQ(GameDatabase::Instance->TVHouseSettings().TicketCount(), 0);
    EXPECT_EQ(box->RemainAdCount(), 2);
    Play("expect Ways/AdButton\nexpect-no Ways/TicketButton\nexpect Ways/AdCount 2/3");

    for (int i = 0; i < 2; ++i) {
        // More than five seconds pass before the ad is closed, so it counts as watched; the test
        // below closes one after a second and gets nothing.
        Play("tap Ways/AdButton\nwait 0.5\nwait 5.2\ntap PosterAd/CloseButton\nwait 0.3\nuntil Ways 6\nwait 0.2");
    }
    // The ticket used one of the day's three and the two ads the rest: 3 - 1 - 2 = 0. Paying is
    // still offered.
    EXPECT_EQ(box->RemainAdCount(), 0);
    Play("expect Ways/AdTimer\nexpect-no Ways/AdButton\nexpect Ways/AdCount 0/3\nexpect Ways/BuyButton");
    Play("wait 1.1");
    EXPECT_NE(Find("Ways/AdTimer/Label").Require<Text>().GetText(), "00:00:00") << "the time to the daily reset";
}

TEST_F(TreasureBoxPopupTest, AnAdClosedEarlyOpensAndCountsNothing) {
    Open();
    box->UseFree();
    PopupManager::Instance->Show(PopupType::TreasureBox);
    const std::string gems = Gems();
    Play("wait 0.2\ntap Ways/AdButton\nwait 1\ntap PosterAd/CloseButton\nwait 0.5");
    EXPECT_EQ(box->RemainAdCount(), 3);
    EXPECT_EQ(Gems(), gems);
    Play("expect Ways/AdButton");
}

TEST_F(TreasureBoxPopupTest, APaidBoxFliesThreeRewardsToTheSlotsOneAfterAnother) {
    Open();
    box->UseFree();
    GameBoxTable gems;
    // A table with a single row makes each draw certain: seven gems every time.
    gems.RandomOnceDatas.push_back({.Item = &Assets::Get<GameItem>("Database/Items/gems"), .Amount = "7"});
    box->PayBoxTable = &gems;
    PopupManager::Instance->Show(PopupType::TreasureBox);
    Play("wait 0.2\ntap Ways/BuyButton\nwait 0.05");
    // 100 held, less the price of 30, plus three times 7 is 91.
    EXPECT_EQ(Gems(), "91") << "30 paid, three times 7 granted before the box has opened";

    auto* popup = Find("TreasureBoxPopup").Get<UIPopupTreasureBox>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Datas().size(), 3u);
    // By now the three rewards have landed and not yet flown out, which is when their places can
    // be compared with the slots.
    Play("wait 1.9");
    const std::vector<Object*>& slots = Find("Stage/Slots").Children();
    const std::vector<Object*> flying = Stage::FindAll("Stage/Flyers/Reward");
    ASSERT_EQ(flying.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(flying[i]->IsActive());
        EXPECT_NEAR(flying[i]->Position().x, slots[i]->Position().x, 1) << "reward " << i << " in its slot";
        EXPECT_NEAR(flying[i]->Position().y, slots[i]->Position().y, 1);
    }
    Play("until Ways 6");
    // The flyers stay in the scene as inactive objects, so they are still found after the close.
    for (Object* reward : Stage::FindAll("Stage/Flyers/Reward")) EXPECT_FALSE(reward->IsActive());

    // One gem short of the price of 30.
    Have(3, "29");
    PopupManager::Instance->Show(PopupType::TreasureBox);
    Play("wait 0.2\ntap Ways/BuyButton\nwait 0.2\nexpect Ways/BuyButton");
    EXPECT_EQ(Gems(), "29") << "a price that cannot be paid opens nothing";
}

TEST_F(TreasureBoxPopupTest, TheOddsAreEvenAmongTheRowsThatCanBeDrawnAndALockedRowShowsALock) {
    Open();
    GameItem& berry = Assets::Get<GameItem>("Database/Items/berry");
    // The berry now depends on a block that this game has not built, which makes its row one that
    // cannot be drawn.
    berry.UseResourceUnlockRequirement = true;
    berry.ResourceUnlockRequirementBlock = &GameDatabase::Instance->Blocks().Get(goldenComb);
    GameBoxTable table;
    // Each row is given 90 percent, yet the popup shows even shares. With the berry locked, three
    // rows are left and each gets 100 / 3, shown as 33.33%.
    for (const char* item : {"gems", "berry", "stars", "coins"}) {
        table.RandomOnceDatas.push_back(
            {.Item = &Assets::Get<GameItem>(std::string("Database/Items/") + item), .Amount = "1", .Percent = 90});
    }
    PopupManager::Instance->ShowBoxDetail(table);
    Play("until TreasureBoxDetailPopup/Panel\nwait 0.4");
    const std::vector<Object*> rows = Stage::FindAll("TreasureBoxDetailPopup/Panel/Body/Items/OddsRow");
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The rows keep the order of the table, where the berry is second. A locked row shows its
        // lock in place of a percentage.
        const bool locked = i == 1;
        EXPECT_EQ(rows[i]->Find("Lock")->IsActive(), locked) << i;
        EXPECT_EQ(rows[i]->Find("Percent")->IsActive(), !locked) << i;
        if (!locked) {
            EXPECT_EQ(rows[i]->Find("Percent")->Require<Text>().GetText(), "33.33%") << i;
        }
    }
    // The berry is a shared asset and not a copy made for this test, so its requirement is
    // switched off again.
    berry.UseResourceUnlockRequirement = false;
}

// PercentText is static and works on the number alone, so no game is launched.
TEST(TreasureBoxOddsTest, TheShareIsRoundedDownToHundredthsWithoutNeedlessDigits) {
    EXPECT_EQ(UIItemTreasureBoxDetail::PercentText(100.0f / 3), "33.33%");
    EXPECT_EQ(UIItemTreasureBoxDetail::PercentText(50), "50%");
    // 16.666... is cut to 16.66; rounding to the nearest would give 16.67. Whole numbers, as in
    // 50% and 100%, lose the point and the zeros.
    EXPECT_EQ(UIItemTreasureBoxDetail::PercentText(100.0f / 6), "16.66%");
    EXPECT_EQ(UIItemTreasureBoxDetail::PercentText(100), "100%");
}

}  // namespace
