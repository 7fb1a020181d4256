/*
 * Tests the shop from the player's side: locked offers, offers paid with an ad or with coins,
 * limits, tabs and boxes, and then the older kind of row with offers made for the purpose. The
 * helpers find an offer's card by its ID, read its parts and buy through its button component, and
 * the tests compare balances before and after. Cards exist only once the popup has been opened, so
 * each test waits for the panel before using them. Restarting a day later shows which purchases
 * are forgotten at the daily reset.
 */
#include <fmt/format.h>

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/shop/GameShopItem.h"
#include "GameBuilder/shop/GameShopType.h"
#include "GameBuilder/user/ListRecords.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Text.h"
#include "engine/input/Refusal.h"
#include "engine/scene/Object.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "playtest/Sight.h"
#include "services/ads/PosterAdService.h"
#include "support/GameTest.h"
#include "ui/popup/PopupManager.h"
#include "ui/shop/UIPopupShopList.h"

namespace {

// Tracked is a base because the fixture itself subscribes to the refusal event in one of the
// tests.
class ShopPopupTest : public GameTest, public Tracked {
protected:
    // The player holds exactly that much of the currency.
    static void Have(int currency, const std::string& amount) {
        // Spending the whole balance first turns the addition into a plain set. With 100 held,
        // asking for 4999 goes from 100 to 0 to 4999.
        UserManager& user = *UserManager::Instance;
        user.UseCurrency(currency, user.GetCurrency(currency).amount);
        user.AddCurrency(currency, amount);
    }
    // The ad faults are static and would carry over to other tests, so they are reset both before
    // and after each one.
    ShopPopupTest() { PosterAdService::faults = {}; }
    ~ShopPopupTest() override { PosterAdService::faults = {}; }

    void Start(std::string_view save = {}) {
        Launch(save);
        Play("town");
    }
    // The card of an offer, once the shop shows it.
    static Object* Row(int shopItemId) {
        // All the cards share one name, and a card may have no offer yet, so each is checked for
        // its component and its data before the ID is compared. Inactive cards are skipped, and
        // null means that the offer is not on show.
        for (Object* row : Stage::FindAll("ShopRow")) {
            const auto* offer = row->Get<UIItemShopList>();
            if (offer && offer->Data() && offer->Data()->ID == shopItemId && row->IsActive()) return row;
        }
        return nullptr;
    }
    static bool Shows(int shopItemId, std::string_view part) {
        // False can mean a missing card, a missing part or an inactive one. A test that expects
        // false should therefore also make sure that the card is there.
        Object* row = Row(shopItemId);
        return row && row->Find(part) && row->Find(part)->IsActive();
    }
    static std::string TextOf(int shopItemId, std::string_view part) {
        // Unlike Shows, this needs the card and the part to exist, so it belongs after a check or
        // a wait that guarantees them.
        return Row(shopItemId)->Find(part)->Require<Text>().GetText();
    }
    static void Buy(int shopItemId) {
        // The purchase is called on the component without a tap, so it works for a card outside
        // the visible area and also when the button is hidden or spent.
        Row(shopItemId)->Find("Unlocked/BuyButton")->Require<UINewPurchaseButton>().Buy();
    }
    static std::string Amount(int currency) { return UserManager::Instance->GetCurrency(currency).amount; }

    // These are the IDs of the offers as Row compares them. Currencies have numbers of their own,
    // with coins at 1 and gems at 3.
    static constexpr int handfulOfCoins = 2, handfulOfGems = 1, starterGems = 12, mintBox = 14, goldBox = 16,
                         handfulOfHearts = 7;
};

TEST_F(ShopPopupTest, TheCoinsForAnAdWaitForTheTVHouse) {
    Start();
    Play("tap ShopButton\nuntil ShopPopup/Panel\nwait 0.5");
    ASSERT_TRUE(Row(handfulOfCoins));
    EXPECT_TRUE(Shows(handfulOfCoins, "LockPanel"));
    EXPECT_EQ(TextOf(handfulOfCoins, "LockPanel/Need"), "Needs TV house");
    EXPECT_FALSE(Shows(handfulOfCoins, "Unlocked"));

    // Pressed, the locked card refuses; an open one does not.
    int refusals = 0;
    Refusal::OnRefused.Subscribe(this, [&refusals] { ++refusals; });
    const Object* open = nullptr;
    // Any visible card with an unlocked offer will do for the comparison, and the last one found
    // is kept.
    for (const Object* row : Sight::AllVisible("Coins/Rows/ShopRow")) {
        if (row->Get<UIItemShopList>()->Data()->Unlock()) open = row;
    }
    ASSERT_TRUE(open);
    for (const Object* card : {static_cast<const Object*>(Row(handfulOfCoins)), open}) {
        // The tap lands on the name and not on the buy button, so the card itself takes the press
        // and nothing is bought. Flip turns the world point into the coordinates that the tap
        // command expects.
        const Vec2 point = Sight::Flip(card->Find("Name")->WorldRect().Centre());
        Play(fmt::format("tap {} {}\nwait 0.5", point.x, point.y));
    }
    // Both cards were pressed, so a count of 1 means that only the locked one refused.
    EXPECT_EQ(refusals, 1);
}

TEST_F(ShopPopupTest, AnAdOfferUsedUpForTheDayShowsTheTimeUntilItComesBack) {
    // With this save the coin offer is unlocked, where a plain start leaves it waiting for its
    // building.
    Start("complete");
    Play("tap ShopButton\nuntil ShopPopup/Panel\nwait 0.5");
    ASSERT_TRUE(Row(handfulOfCoins));
    EXPECT_EQ(TextOf(handfulOfCoins, "Limit"), "3/3");
    EXPECT_EQ(TextOf(handfulOfCoins, "Picture/Time/Label"), "5m");
    // Each round watches one ad long enough to be paid, and the limit goes from 3/3 to 0/3. The
    // balance is read again every time, so a single unpaid ad fails under its own number.
    for (int watched = 1; watched <= 3; ++watched) {
        const std::string coins = Amount(1);
        Buy(handfulOfCoins);
        Play("wait 5.5\ntap PosterAd/CloseButton\nwait 0.5");
        EXPECT_NE(Amount(1), coins) << "ad " << watched;
    }
    EXPECT_EQ(TextOf(handfulOfCoins, "Limit"), "0/3");
    EXPECT_TRUE(Shows(handfulOfCoins, "Unlocked/AdTimer"));
    EXPECT_FALSE(Shows(handfulOfCoins, "Unlocked/BuyButton"));
    // A little more than a second passes so that the countdown has had time to be written before
    // it is read.
    Play("wait 1.1");
    EXPECT_NE(TextOf(handfulOfCoins, "Unlocked/AdTimer/Label"), "00:00:00");

    Restart(86400);
    Play("town\ntap ShopButton\nuntil ShopPopup/Panel\nwait 0.5");
    EXPECT_EQ(TextOf(handfulOfCoins, "Limit"), "3/3") << "a daily limit starts again at midnight";
    EXPECT_TRUE(Shows(handfulOfCoins, "Unlocked/BuyButton"));
}

TEST_F(ShopPopupTest, AnAdClosedEarlyGrantsNothing) {
    Start("complete");
    Play("tap ShopButton\nuntil ShopPopup/Panel\nwait 0.5");
    const std::string coins = Amount(1);
    Buy(handfulOfCoins);
    // One second is too short to earn the reward, while the 5.5 seconds of the test above are
    // enough. Closing early must also leave the daily limit untouched.
    Play("wait 1\ntap PosterAd/CloseButton\nwait 0.5");
    EXPECT_EQ(Amount(1), coins);
    EXPECT_EQ(TextOf(handfulOfCoins, "Limit"), "3/3");
}

TEST_F(ShopPopupTest, AnOfferBoughtToItsLimitShowsTheCheckAndNoPrice) {
    Start();
    // A known balance makes the sums exact: 10000 less the price of 2000 leaves 8000.
    Have(1, "10000");
    PopupManager::Instance->ShowShop(&Assets::Get<GameShopType>("Database/Types/shop-gems"));
    Play("until ShopPopup/Panel\nwait 0.5");
    EXPECT_EQ(TextOf(starterGems, "Unlocked/BuyButton/Label"), "2000") << "prices are never shortened";
    EXPECT_TRUE(Shows(starterGems, "Picture/Discount"));
    EXPECT_EQ(TextOf(starterGems, "Picture/Discount/Percent"), "50%");
    Buy(starterGems);
    Play("wait 0.5");
    EXPECT_EQ(Amount(1), "8000");
    EXPECT_EQ(TextOf(starterGems, "Limit"), "0/1");
    EXPECT_TRUE(Shows(starterGems, "Unlocked/BuyButton/Check"));
    EXPECT_FALSE(Shows(starterGems, "Unlocked/BuyButton/Label"));
    EXPECT_FALSE(Shows(starterGems, "Unlocked/AdTimer")) << "only an ad offer waits for tomorrow";
    // The card already shows the check, but Buy goes past the display, so it is the purchase that
    // has to refuse.
    Buy(starterGems);
    EXPECT_EQ(Amount(1), "8000") << "bought once only";
}

TEST_F(ShopPopupTest, ThePriceMustBeCoveredAtTheMomentOfBuying) {
    Start();
    PopupManager::Instance->ShowShop(&Assets::Get<GameShopType>("Database/Types/shop-gems"));
    Play("until ShopPopup/Panel\nwait 0.5");
    // The balance is set after the shop is on screen, so what the card worked out at its opening
    // cannot decide the purchase.
    Have(1, "4999");
    const std::string gems = Amount(3);
    Buy(handfulOfGems);
    EXPECT_EQ(Amount(3), gems);
    EXPECT_EQ(Amount(1), "4999");
}

TEST_F(ShopPopupTest, ATypedOpeningPicksItsTabAndALaterPlainOneKeepsIt) {
    Start();
    PopupManager::Instance->ShowShop(&Assets::Get<GameShopType>("Database/Types/shop-hearts"));
    Play("until ShopPopup/Panel\nwait 0.5\nexpect Panel/Body/Hearts/Rows\nexpect-no Panel/Body/Coins/Rows");
    // ShopButton opens the shop without naming a type. The Hearts tab must still be the one in
    // front, as the typed opening left it.
    Play("tap ShopPopup/Panel/CloseButton\nwait 0.5\ntap ShopButton\nwait 0.5");
    Play("expect Panel/Body/Hearts/Rows\nexpect-no Panel/Body/Coins/Rows");
    EXPECT_TRUE(Shows(handfulOfHearts, "LockPanel")) << "hearts wait for the tea garden";
    EXPECT_EQ(TextOf(handfulOfHearts, "LockPanel/Need"), "Needs Tea garden");
    EXPECT_FALSE(Shows(handfulOfHearts, "Unlocked"));
}

TEST_F(ShopPopupTest, ABoxOfferShowsWhatItHolds) {
    Start();
    PopupManager::Instance->ShowShop(&Assets::Get<GameShopType>("Database/Types/shop-boxes"));
    Play("until ShopPopup/Panel\nwait 0.5");
    EXPECT_TRUE(Shows(mintBox, "Picture/Detail"));
    EXPECT_TRUE(Shows(goldBox, "LockPanel"));
    // The detail popup has to list both amounts of the box, 5 and 3, so each is expected
    // separately.
    Row(mintBox)->Get<UIItemShopList>()->ClickDetail();
    Play(
        "until BoxDetailPopup/Panel\nwait 0.4\nexpect BoxDetailPopup/Panel/Body/Items 5\nexpect "
        "BoxDetailPopup/Panel/Body/Items 3");
}

}  // namespace

namespace {

// The older row, placed by hand with an older offer of each kind.
class OlderShopRowTest : public GameTest {
protected:
    OlderShopRowTest() {
        PosterAdService::faults = {};
        // This offer is daily and paid with an ad, and it grants 2 gems. Its ID is the key under
        // which the test looks up the purchase record.
        AddContent("Test/old-daily.json", R"({"class": "GameItemTest", "ID": 900, "entryIcon": "Art/Icons/coin-medium",
            "Item": "Database/Items/gems", "Amount": "2", "IsAd": true, "AdUnitTemplate": "Database/AdUnitTemplates/reward",
            "IsDaily": true, "CostAmount": "WatchAd"})");
        // This one has a coin price of 40 for 1 gem and is not daily, which makes it the
        // counterpart that can be bought again and again.
        AddContent("Test/old-coins.json", R"({"class": "GameItemTest", "ID": 901, "entryIcon": "Art/Icons/gem-medium",
            "Item": "Database/Items/gems", "Amount": "1", "CostCurrency": "Database/Currencies/coins", "CostAmount": "40"})");
        // Both rows extend the same base and differ only in position and offer. The base is added
        // after them, which works because nothing is instantiated until Place.
        AddContent("Test/OldRows.json", R"({"layer": "UI", "Canvas": {"sortOrder": 500}, "children": [
            {"name": "Daily", "extends": "Test/OldRow", "position": [-300, 0], "UIItemShopList_Old": {"item": "Test/old-daily"}},
            {"name": "Coins", "extends": "Test/OldRow", "position": [300, 0], "UIItemShopList_Old": {"item": "Test/old-coins"}}]})");
        // The component's fields refer to children by path, so renaming a child below means
        // changing its path here too. Some fields share one object: the bonus panel and its text
        // are both Bonus, and the ad timer's button and text are both AdTimer.
        AddContent("Test/OldRow.json", R"({"name": "OldRow", "abstract": true, "layer": "UI", "size": [300, 500],
            "UIItemShopList_Old": {"lockPanel": "Lock", "needDescriptionText": "Lock/Need", "unlockPanel": "Unlocked",
                "itemIconImage": "Reward/Icon", "itemAmountText": "Reward/Amount", "panelBonus": "Bonus", "bonusText": "Bonus",
                "iconImage": "Picture", "productionTimePanel": "Time", "productionTimeText": "Time", "adTimerButton": "Unlocked/AdTimer",
                "adTimerText": "Unlocked/AdTimer", "purchaseButton": "Unlocked/BuyButton",
                "timeSettings": "Database/Settings/Time_SETTINGS"},
            "children": [
                {"name": "Picture", "size": [100, 100], "Image": {}},
                {"name": "Reward", "children": [{"name": "Icon", "Image": {}}, {"name": "Amount", "size": [100, 40], "Text": {}}]},
                {"name": "Bonus", "size": [100, 40], "Text": {}}, {"name": "Time", "size": [100, 40], "Text": {}},
                {"name": "Lock", "children": [{"name": "Need", "size": [200, 40], "Text": {}}]},
                {"name": "Unlocked", "anchor": "fill", "children": [
                    {"name": "AdTimer", "anchor": "bottom", "size": [200, 60], "Text": {}},
                    {"name": "BuyButton", "extends": "Templates/UI/PriceButton", "anchor": "bottom",
                     "SpriteSwapButton": {"onClick": "UINewPurchaseButton.Buy"},
                     "UINewPurchaseButton": {"priceImage": "Icon", "priceText": "Label", "checkImage": "Check",
                                             "spriteSwapButton": "."},
                     "children": [{"name": "Check", "active": false, "Image": {}}]}]}]})");
    }
    ~OlderShopRowTest() override { PosterAdService::faults = {}; }

    void Place() {
        Launch();
        Play("town");
        // The rows belong to no popup, so they are created by hand once the town is up. A restart
        // calls for doing this again.
        Assets::Get<Template>("Test/OldRows").Instantiate();
        Play("wait 0.2");
    }
    static std::string Gems() { return UserManager::Instance->GetCurrency(3).amount; }
};

TEST_F(OlderShopRowTest, ADailyAdOfferIsMarkedBoughtUntilTheDailyResetAndACoinOfferRecordsNothing) {
    Place();
    Play("expect Daily/Unlocked/BuyButton Watch\nexpect Coins/Unlocked/BuyButton 40");
    Play("tap Daily/Unlocked/BuyButton\nuntil PosterAd/CloseButton 5\nwait 5.5\ntap PosterAd/CloseButton\nwait 0.5");
    // The ad offer adds 2 gems, so the player held 10 before it.
    EXPECT_EQ(Gems(), "12");
    EXPECT_EQ(UserManager::Instance->GetShopItem(900).state, ShopItemEntry::bought);
    // A daily offer of this kind is remembered by its state alone, and the counted amount stays at
    // 0.
    EXPECT_EQ(UserManager::Instance->GetShopItem(900).amount, 0);
    Play("expect Daily/Unlocked/AdTimer\nexpect-no Daily/Unlocked/BuyButton");

    const int coins = std::stoi(UserManager::Instance->GetCurrency(1).amount);
    Play("tap Coins/Unlocked/BuyButton\nwait 0.3\ntap Coins/Unlocked/BuyButton\nwait 0.3");
    EXPECT_EQ(Gems(), "14") << "bought twice";
    // Two purchases at 40 cost 80, and up to 10 may have come in meanwhile. From 100 coins at most
    // 30 may remain, while a single payment would leave at least 60 and fail.
    EXPECT_LE(std::stoi(UserManager::Instance->GetCurrency(1).amount), coins - 80 + 10)
        << "paid twice, a round of the mill at most earned";
    // Even after two purchases the coin offer has no record, which is why its button is still
    // there.
    EXPECT_EQ(UserManager::Instance->GetShopItem(901).state, ShopItemEntry::neverBought);
    Play("expect Coins/Unlocked/BuyButton");

    Restart(86400);
    Play("town");
    Assets::Get<Template>("Test/OldRows").Instantiate();
    // The Watch button is back in place of the timer, so the bought state lasted only until the
    // new day.
    Play("wait 0.2\nexpect Daily/Unlocked/BuyButton Watch");
}

}  // namespace
