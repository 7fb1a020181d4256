/*
 * Plays the launched game with script lines and presses, opens the block list, the management
 * popup and the wig list, and compares what their cards show with the blocks owned and the coins
 * left. Each test calls Open first, since it brings the game to the town and fetches the user
 * manager the helpers use. Test content is added in the fixture's constructor, before the launch,
 * so the game starts with it.
 */
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/user/ListRecords.h"
#include "GameBuilder/user/UserManager.h"
#include "core/scenes/Statics.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/GreyOut.h"
#include "engine/canvas/Text.h"
#include "engine/input/Pointers.h"
#include "engine/input/Refusal.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "support/GameTest.h"
#include "ui/popup/PopupManager.h"

namespace {

constexpr std::string_view rows = "BlockListPopup/Panel/Body/Viewport/Rows/BlockRow";

// Tracked lets the fixture itself be the subscriber, so its subscriptions can be dropped by
// passing this.
class BlockPopupsTest : public GameTest, public Tracked {
protected:
    void Open() {
        Launch();
        // Waits in steps of 0.1 seconds, at most 30 seconds in all, and stops as soon as the town
        // is the current scene.
        for (int i = 0; i < 300 && Scenes::Current() != SceneNames::town; ++i) Play("wait 0.1");
        ASSERT_EQ(Scenes::Current(), SceneNames::town);
        Play("town");
        users = UserManager::Instance;
    }
    // The visible cards of the block list, in order.
    std::vector<Object*> Rows() const {
        std::vector<Object*> shown;
        // Rows that are switched off are skipped, so an index into the result counts visible
        // cards, one for each group of the block table.
        for (Object* row : Stage::FindAll(rows)) {
            if (row->IsActive()) shown.push_back(row);
        }
        return shown;
    }
    static std::string TextOf(const Object& row, std::string_view path) {
        return row.Find(path)->Require<Text>().ShownText();
    }
    static bool Shown(const Object& row, std::string_view path) { return row.Find(path)->IsActive(); }
    // Amounts are kept as text, so tests compare them with strings such as "80".
    std::string Coins() const { return users->GetCurrency(1).amount; }

    // Null until Open has reached the town.
    UserManager* users = nullptr;
};

// A chain of three workshops, a free one, and one that needs the chain's last.
class BlockListTest : public BlockPopupsTest {
protected:
    BlockListTest() {
        // The extra text goes inside BlockCost, right after the amount, so it needs a leading
        // comma. That makes Free a property of the cost, not of the block.
        const auto block = [](int id, std::string_view term, std::string_view cost, std::string_view extra) {
            return fmt::format(R"({{ "class": "GameBlock", "ID": {}, "entryDisplayName": "{}", "Type": "Produce",
                "BlockCost": {{ "Currency": "Database/Currencies/coins", "Amount": "{}" {} }} }})",
                               id, term, cost, extra);
        };
        AddContent("Database/Blocks/test-first.json", block(901, "TestFirst", "10", ""));
        AddContent("Database/Blocks/test-second.json", block(902, "TestSecond", "20", ""));
        // Far above the 100 coins a test starts with, so the third workshop cannot be paid without
        // adding coins.
        AddContent("Database/Blocks/test-third.json", block(903, "TestThird", "5000", ""));
        AddContent("Database/Blocks/test-free.json", block(904, "TestFree", "30", R"(, "Free": true)"));
        AddContent("Database/Blocks/test-needy.json",
                   R"({ "class": "GameBlock", "ID": 905, "entryDisplayName": "TestNeedy", "Type": "Produce",
                   "UseOpenRequirement": true, "OpenRequirementBlock": "Database/Blocks/test-third",
                   "BlockCost": { "Currency": "Database/Currencies/coins", "Amount": "1" } })");
        // Three groups give three cards: the chain, the free workshop, and the one that needs the
        // end of the chain.
        AddContent("Database/Types/block-table-workshops.json", R"({ "class": "GameBlockTable", "BlockTableGroups": [
            { "BlockTables": [ { "Block": "Database/Blocks/test-first" }, { "Block": "Database/Blocks/test-second" },
                               { "Block": "Database/Blocks/test-third" } ] },
            { "BlockTables": [ { "Block": "Database/Blocks/test-free" } ] },
            { "BlockTables": [ { "Block": "Database/Blocks/test-needy" } ] } ] })");
        // The same terms go in under both languages, so the expected names hold whichever one the
        // game runs in.
        const std::string_view terms = R"({ "class": "TextTable", "terms": { "TestFirst": "First hut",
            "TestSecond": "Second hut", "TestThird": "Third hut", "TestFree": "Gift hut", "TestNeedy": "Needy hut" } })";
        AddContent("Text/en/test-blocks.json", terms);
        AddContent("Text/ko/test-blocks.json", terms);
    }
};

TEST_F(BlockListTest, EachCardShowsTheNextBuildingOfItsGroupItsPriceOrWhatItNeeds) {
    Open();
    // Owns the first workshop without paying, which moves the chain's card on to the second one at
    // 1/3.
    users->TestBlockBuild(901);
    Play("tap BuildButton\nuntil BlockListPopup/Panel\nwait 0.5");
    const std::vector<Object*> cards = Rows();
    // Stops here if the count is wrong, as the cards are read by index below.
    ASSERT_EQ(cards.size(), 3u);

    EXPECT_EQ(TextOf(*cards[0], "Name"), "Second hut");
    EXPECT_EQ(TextOf(*cards[0], "Amount/Label"), "1/3");
    EXPECT_EQ(TextOf(*cards[0], "BuyButton/Label"), "20");
    EXPECT_TRUE(cards[0]->Find("BuyButton")->Require<Button>().IsInteractable());

    // A free building says so and shows no coin, and still costs its amount.
    EXPECT_EQ(TextOf(*cards[1], "BuyButton/Label"), "Free");
    EXPECT_FALSE(Shown(*cards[1], "BuyButton/Icon"));

    // A locked one shows its lock and its need, greyed, and no button.
    EXPECT_TRUE(Shown(*cards[2], "LockPanel"));
    EXPECT_FALSE(Shown(*cards[2], "BuyButton"));
    EXPECT_EQ(TextOf(*cards[2], "LockPanel/Need"), "Needs Third hut");
    EXPECT_EQ(cards[2]->Find("Picture")->Require<GreyOut>().factor, 1);
    // Pressed, it refuses, and nothing is bought.
    int refusals = 0;
    Refusal::OnRefused.Subscribe(this, [&refusals] { ++refusals; });
    // Presses the card itself, since a locked card has no visible button to tap.
    Game().Press(Pointers::TapPoint(*cards[2]).value());
    Play("wait 0.5\nexpect BlockListPopup/Panel");
    // The handler writes to a local counter, so it is removed before later presses or the end of
    // the test could call it again.
    Refusal::OnRefused.UnsubscribeAll(this);
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(GameDatabase::Instance->Blocks().Get(903).HasEntry());

    Play("tap BlockRow/BuyButton\nwait 0.5\nexpect-no BlockListPopup/Panel");
    EXPECT_TRUE(GameDatabase::Instance->Blocks().Get(902).HasEntry());
    // 100 coins less the 20 of the second workshop; the first one was given for nothing.
    EXPECT_EQ(Coins(), "80");
}

// With the chain complete there is no next building, so its card falls back to the last one, and
// the third card's need is met by the same three.
TEST_F(BlockListTest, AWholeGroupShowsItsLastWithTheCheckAndTheFreeOnePaysItsAmount) {
    Open();
    for (int id : {901, 902, 903}) users->TestBlockBuild(id);
    Play("tap BuildButton\nuntil BlockListPopup/Panel\nwait 0.5");
    std::vector<Object*> cards = Rows();
    EXPECT_EQ(TextOf(*cards[0], "Name"), "Third hut");
    EXPECT_EQ(TextOf(*cards[0], "Amount/Label"), "3/3");
    EXPECT_TRUE(Shown(*cards[0], "BuyButton/Check"));
    EXPECT_FALSE(Shown(*cards[0], "BuyButton/Label"));
    EXPECT_FALSE(cards[0]->Find("BuyButton")->Require<Button>().IsInteractable());
    // Its requirement met, the third card opens.
    EXPECT_TRUE(Shown(*cards[2], "BuyButton"));
    EXPECT_FALSE(Shown(*cards[2], "LockPanel"));

    // Pressed by its own object, because the short path used in scripts leads to the first card's
    // button.
    Game().Press(Pointers::TapPoint(*cards[1]->Find("BuyButton")).value());
    Play("wait 0.5\nexpect-no BlockListPopup/Panel");
    EXPECT_TRUE(GameDatabase::Instance->Blocks().Get(904).HasEntry());
    // 100 less 30: the card said Free, yet the amount was taken.
    EXPECT_EQ(Coins(), "70");
}

TEST_F(BlockListTest, AnOpenCardFollowsTheCoinsBothWaysAndBuysOnceTheyCoverIt) {
    Open();
    for (int id : {901, 902}) users->TestBlockBuild(id);
    Play("tap BuildButton\nuntil BlockListPopup/Panel\nwait 0.5");
    // Kept for the whole test, so the checks below show this same button changing while the list
    // stays open.
    const Object& buy = *Rows()[0]->Find("BuyButton");
    EXPECT_EQ(TextOf(*Rows()[0], "BuyButton/Label"), "5000");
    EXPECT_FALSE(buy.Require<Button>().IsInteractable());

    // Coins that come in while the list is open, as from the stand, make the card payable where it stands.
    users->AddCurrency(1, "5000");
    Play("wait 0.1");
    EXPECT_TRUE(buy.Require<Button>().IsInteractable());
    // 5100 less 200 is 4900, short of the 5000 asked, so a payable card has to turn grey again.
    users->UseCurrency(1, "200");
    Play("wait 0.1");
    EXPECT_FALSE(buy.Require<Button>().IsInteractable());
    users->AddCurrency(1, "200");
    Play("wait 0.1\ntap BlockRow/BuyButton\nwait 0.5\nexpect-no BlockListPopup/Panel");
    EXPECT_TRUE(GameDatabase::Instance->Blocks().Get(903).HasEntry());
}

// 100 coins less 60 leave 40. The first upgrade takes 25, which leaves 15 against the next price
// of 28.
TEST_F(BlockPopupsTest, TheManagementPopupUpgradesOnlyWhatTheCoinsCover) {
    Open();
    users->TestBlockBuild(2);
    users->UseCurrency(1, "60");
    PopupManager::Instance->ShowBlockManagement(2);
    Play("wait 0.5\nexpect BlockManagementPopup/Panel/Body/Picture/Level Lv.1");
    Play("expect Stat/Now/Label 0\nexpect Stat/Next/Label 6\nexpect BlockManagementPopup/Panel/Body/BuyButton 25");
    Play("tap BlockManagementPopup/Panel/Body/BuyButton\nwait 0.2");
    Play(
        "expect BlockManagementPopup/Panel/Body/Picture/Level Lv.2\nexpect Stat/Now/Label 6\nexpect Stat/Next/Label "
        "12");
    Play("expect BlockManagementPopup/Panel/Body/BuyButton 28");
    EXPECT_EQ(Coins(), "15");
    // Fifteen coins pay for nothing more: the button is grey and the block stays where it is.
    const Object& buy = *Stage::FindAll("BlockManagementPopup/Panel/Body/BuyButton")[0];
    EXPECT_FALSE(buy.Require<Button>().IsInteractable());
    // Taps the grey button anyway; the level has to stay at 2, both on the popup and in the saved
    // entry.
    Play(
        "tap BlockManagementPopup/Panel/Body/BuyButton\nwait 0.2\nexpect BlockManagementPopup/Panel/Body/Picture/Level "
        "Lv.2");
    EXPECT_EQ(GameDatabase::Instance->Blocks().Get(2).Entry().level, 2);
}

class HairListTest : public BlockPopupsTest {
protected:
    // Looked up anew on each call, because the list is closed and opened again during the test. It
    // needs the popup to be open with at least one row.
    Object& Card() const { return *Stage::FindAll("HairListPopup/Panel/Body/Viewport/Rows/HairRow")[0]; }
    bool Payable() const { return Card().Find("Unlocked/BuyButton")->Require<Button>().IsInteractable(); }
};

// Block 2 is the salon the wig needs. The list is closed before it is built and opened again to
// show the unlocked side of the card.
TEST_F(HairListTest, AWigNeedsItsSalonThenFollowsTheCoinsAndItsUpgrades) {
    Open();
    Play("tap WigsButton\nuntil HairListPopup/Panel\nwait 0.5");
    EXPECT_TRUE(Shown(Card(), "Locked"));
    EXPECT_FALSE(Shown(Card(), "Unlocked"));
    EXPECT_EQ(TextOf(Card(), "Locked/Need"), "Needs Cosy salon");
    Play("tap HairListPopup/Panel/CloseButton\nwait 0.5");

    users->TestBlockBuild(2);
    // Takes the whole 100 coins, so the unlocked card starts out unpayable.
    users->UseCurrency(1, "100");
    Play("tap WigsButton\nuntil HairListPopup/Panel\nwait 0.5\nexpect HairRow/Unlocked/Level Lv.1");
    // What the next level adds shows beside what the levels so far add, since a few percent of its price are often
    // less than a coin.
    EXPECT_EQ(TextOf(Card(), "Unlocked/Increase"), "+0% → +4%");
    EXPECT_FALSE(Payable());
    users->AddCurrency(1, "100");
    // Checked without any wait, so the open card has to follow the coins within the same call.
    EXPECT_TRUE(Payable());

    Play("tap HairRow/Unlocked/BuyButton\nwait 0.05");
    // Shortly after the purchase the icon is still in the middle of its scaling, so the scale
    // differs from 1.
    EXPECT_NE(Card().Find("Unlocked/Icon")->LocalScale().x, 1);
    Play("wait 0.5\nexpect HairRow/Unlocked/Level Lv.2\nexpect HairRow/Unlocked/BuyButton 28");
    EXPECT_EQ(TextOf(Card(), "Unlocked/Increase"), "+4% → +8%");
    // 100 less the 25 of the first upgrade; the button already asks 28 for the next one.
    EXPECT_EQ(Coins(), "75");
}

}  // namespace
