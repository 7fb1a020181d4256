#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/shop/GameShopItem.h"
#include "GameBuilder/shop/GameShopType.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/Stage.h"
#include "services/ads/PosterAdService.h"
#include "support/GameTest.h"
#include "ui/popup/PopupManager.h"
#include "ui/shop/UIPopupShopList.h"

namespace {

class ShopPopupTest : public GameTest {
protected:
    // The player holds exactly that much of the currency.
    static void Have(int currency, const std::string& amount) {
        UserManager& user = *UserManager::Instance;
        user.UseCurrency(currency, user.GetCurrency(currency).amount);
        user.AddCurrency(currency, amount);
    }
    ShopPopupTest() { PosterAdService::faults = {}; }
    ~ShopPopupTest() override { PosterAdService::faults = {}; }

    void Start() {
        Launch();
        Play("town");
    }
    // The card of an offer, once the shop shows it.
    static Object* Row(int shopItemId) {
        for (Object* row : Stage::FindAll("ShopRow")) {
            const auto* offer = row->Get<UIItemShopList>();
            if (offer && offer->Data() && offer->Data()->ID == shopItemId && row->IsActive()) return row;
        }
        return nullptr;
    }
    static bool Shows(int shopItemId, std::string_view part) {
        Object* row = Row(shopItemId);
        return row && row->Find(part) && row->Find(part)->IsActive();
    }
    static std::string TextOf(int shopItemId, std::string_view part) {
        return Row(shopItemId)->Find(part)->Require<Text>().GetText();
    }
    static void Buy(int shopItemId) {
        Row(shopItemId)->Find("Unlocked/BuyButton")->Require<UINewPurchaseButton>().Buy();
    }
    static std::string Amount(int currency) { return UserManager::Instance->GetCurrency(currency).amount; }

    static constexpr int hourOfCoins = 2, handfulOfGems = 1, starterGems = 12, mintBox = 14, goldBox = 16,
                         hourOfHearts = 7;
};

TEST_F(ShopPopupTest, AnAdOfferUsedUpForTheDayShowsTheTimeUntilItComesBack) {
    Start();
    Play("tap ShopButton\nuntil ShopPopup/Panel\nwait 0.5");
    ASSERT_TRUE(Row(hourOfCoins));
    EXPECT_EQ(TextOf(hourOfCoins, "Limit"), "3/3");
    EXPECT_EQ(TextOf(hourOfCoins, "Picture/Time/Label"), "1h");
    for (int watched = 1; watched <= 3; ++watched) {
        const std::string coins = Amount(1);
        Buy(hourOfCoins);
        Play("wait 5.5\ntap PosterAd/CloseButton\nwait 0.5");
        EXPECT_NE(Amount(1), coins) << "ad " << watched;
    }
    EXPECT_EQ(TextOf(hourOfCoins, "Limit"), "0/3");
    EXPECT_TRUE(Shows(hourOfCoins, "Unlocked/AdTimer"));
    EXPECT_FALSE(Shows(hourOfCoins, "Unlocked/BuyButton"));
    Play("wait 1.1");
    EXPECT_NE(TextOf(hourOfCoins, "Unlocked/AdTimer/Label"), "00:00:00");

    Restart(86400);
    Play("town\ntap ShopButton\nuntil ShopPopup/Panel\nwait 0.5");
    EXPECT_EQ(TextOf(hourOfCoins, "Limit"), "3/3") << "a daily limit starts again at midnight";
    EXPECT_TRUE(Shows(hourOfCoins, "Unlocked/BuyButton"));
}

TEST_F(ShopPopupTest, AnAdClosedEarlyGrantsNothing) {
    Start();
    Play("tap ShopButton\nuntil ShopPopup/Panel\nwait 0.5");
    const std::string coins = Amount(1);
    Buy(hourOfCoins);
    Play("wait 1\ntap PosterAd/CloseButton\nwait 0.5");
    EXPECT_EQ(Amount(1), coins);
    EXPECT_EQ(TextOf(hourOfCoins, "Limit"), "3/3");
}

TEST_F(ShopPopupTest, AnOfferBoughtToItsLimitShowsTheCheckAndNoPrice) {
    Start();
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
    Buy(starterGems);
    EXPECT_EQ(Amount(1), "8000") << "bought once only";
}

TEST_F(ShopPopupTest, ThePriceMustBeCoveredAtTheMomentOfBuying) {
    Start();
    PopupManager::Instance->ShowShop(&Assets::Get<GameShopType>("Database/Types/shop-gems"));
    Play("until ShopPopup/Panel\nwait 0.5");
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
    Play("tap ShopPopup/Panel/CloseButton\nwait 0.5\ntap ShopButton\nwait 0.5");
    Play("expect Panel/Body/Hearts/Rows\nexpect-no Panel/Body/Coins/Rows");
    EXPECT_TRUE(Shows(hourOfHearts, "LockPanel")) << "hearts wait for the tea garden";
    EXPECT_EQ(TextOf(hourOfHearts, "LockPanel/Need"), "Needs Tea garden");
    EXPECT_FALSE(Shows(hourOfHearts, "Unlocked"));
}

TEST_F(ShopPopupTest, ABoxOfferShowsWhatItHolds) {
    Start();
    PopupManager::Instance->ShowShop(&Assets::Get<GameShopType>("Database/Types/shop-boxes"));
    Play("until ShopPopup/Panel\nwait 0.5");
    EXPECT_TRUE(Shows(mintBox, "Picture/Detail"));
    EXPECT_TRUE(Shows(goldBox, "LockPanel"));
    Row(mintBox)->Get<UIItemShopList>()->ClickDetail();
    Play(
        "until BoxDetailPopup/Panel\nwait 0.4\nexpect BoxDetailPopup/Panel/Body/Items 5\nexpect "
        "BoxDetailPopup/Panel/Body/Items 3");
}

}  // namespace
