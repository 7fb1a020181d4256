/*
 * Checks how places, people, notices and their saved records behave over the loaded database: what
 * is owned from the start, what is made on first reading, and which events are raised in which
 * order. The tests act through the definitions and then read the player's progress, the heard
 * events or the objects on the stage. Because a first reading can itself create and announce a
 * record, listeners are often subscribed before anything is read. Amounts build on a new game's
 * 100 coins and 10 gems, and the last test needs no database at all.
 */
#include "DefinitionsFixture.h"
#include "GameBuilder/areas/GameArea.h"
#include "GameBuilder/areas/GameBreakPoint.h"
#include "GameBuilder/areas/GameOpenArea.h"
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/music/GameBGM.h"
#include "GameBuilder/notices/GameEventNotice.h"
#include "GameBuilder/notices/GameNotice.h"
#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/people/GameSkin.h"
#include "GameBuilder/rooms/GameRoom.h"
#include "GameBuilder/rooms/GameRoomCharacter.h"
#include "GameBuilder/rooms/GameRoomDecoration.h"
#include "GameBuilder/rooms/GameRoomTheme.h"
#include "GameBuilder/station/GameStation.h"
#include "GameBuilder/stats/GameStat.h"
#include "GameBuilder/templates/CustomValueTemplate.h"
#include "core/events/GameEvents.h"
#include "core/events/UnlockAlertEvents.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "world/areas/BlockSite.h"
#include "world/blocks/BlockRoot.h"
#include "world/people/BreakPoint.h"

namespace {

using testing::ElementsAre;

class PlacesAndPeopleTest : public DefinitionsFixture {
protected:
    void SetUp() override { Boot(); }
};

TEST_F(PlacesAndPeopleTest, AWalletIsMadeWithItsStartValueAndAnnouncedOnChange) {
    GameCurrency& gems = Database().Currencies().Get(3);
    std::vector<std::string> heard;
    // Has to come before the first Entry(), since that reading makes the wallet and announces its
    // 10. Subscribed later, the list would hold only 15.
    gems.OnCurrencyChanged.Subscribe(&gems, [&](const std::string& amount) { heard.push_back(amount); });
    EXPECT_EQ(gems.Entry().amount, "10");
    User().AddCurrency(3, "5");
    EXPECT_THAT(heard, ElementsAre("10", "15")) << "a new wallet is announced too";
    // The same number prints differently by currency: gems are written out in full, coins are
    // shortened with a unit.
    EXPECT_EQ(gems.Print("1234567"), "1234567");
    EXPECT_EQ(Database().Currencies().Get(1).Print("1234567"), "1234a");
}

TEST_F(PlacesAndPeopleTest, AnOpenAreaIsMadeOnFirstAskingAndOpenedByItsUnlock) {
    GameOpenArea& district = Database().OpenAreas().Get(900);
    // Asking is enough to make the record, with an amount of 0, and the next check finds it
    // already saved. A record with 0 does not count as having the district.
    EXPECT_FALSE(district.HasEntry());
    EXPECT_NE(Prefs::GetString("sl").find(R"({"openAreaId":900,"amount":0})"), std::string::npos);
    // Unlocked means that the required block is owned, which it is from the start. Only Unlock()
    // gives the district itself and raises the event.
    EXPECT_TRUE(district.Unlocked());
    int unlocked = 0;
    district.OnOpenAreaUnlocked.Subscribe(&district, [&] { ++unlocked; });
    district.Unlock();
    EXPECT_TRUE(district.HasEntry());
    EXPECT_EQ(unlocked, 1);

    GameArea& area = Database().Areas().Get(2);
    std::vector<bool> built;
    area.OnAreaBuilded.Subscribe(&area, [&](bool skipped) { built.push_back(skipped); });
    area.OpenArea(true);
    // The flag given to OpenArea is passed through to the listeners.
    EXPECT_THAT(built, ElementsAre(true));
    EXPECT_TRUE(area.UnopenHided());
}

TEST_F(PlacesAndPeopleTest, AStationRunGrantsItsRowsDoubledForAnAd) {
    GameStation& station = Database().Stations().Get(1);
    EXPECT_FALSE(station.Unlocked());
    // Starting does not ask whether the station is unlocked, so the run can be followed here
    // although it is not.
    station.StartStation();
    EXPECT_EQ(User().GetStation().state, StationEntry::running);
    // The clock is read a second time here, so the two stamps agree only while both readings fall
    // on the same one.
    EXPECT_EQ(User().GetStation().endTime, TimeManager::Now().AddSeconds(600).ToStamp());
    // Ends the run without waiting for the 600 seconds, so that the reward can be taken.
    station.CompleteStation();
    station.GetReward({}, true);
    EXPECT_EQ(User().GetStation().state, StationEntry::idle);
    // The 10 gems of a new game plus 4, which is the rows' 2 doubled.
    EXPECT_EQ(Gems(), "14");
}

TEST_F(PlacesAndPeopleTest, ATuneOwnedFromTheStartNeedsNoRecordAndOthersAreBought) {
    GameBGM& first = Database().BGMs().Get(1);
    GameBGM& second = Database().BGMs().Get(2);
    EXPECT_TRUE(first.HasEntry());
    EXPECT_FALSE(first.Buyable());
    EXPECT_TRUE(first.IsFavorites()) << "the music settings make the first owned tune a favourite";
    EXPECT_FALSE(second.Buyable());
    int bought = 0;
    second.OnBGMPurchased.Subscribe(&second, [&] { ++bought; });
    // Called while the tune cannot be paid for: nothing is bought and no event is raised.
    second.Buy();
    EXPECT_EQ(bought, 0);
    User().AddCurrency(1, "2900");
    ASSERT_TRUE(second.Buyable());
    second.Buy();
    EXPECT_EQ(bought, 1);
    // Entry() gives a pointer here, so the test must stop at null before the next line reads
    // through it.
    ASSERT_NE(second.Entry(), nullptr);
    EXPECT_EQ(second.Entry()->amount, 1);
}

TEST_F(PlacesAndPeopleTest, NoticesFollowTheirEndDateAndLanguages) {
    GameNotice notice;
    // An ID that none of the fixture's rows use. The notice is built by hand and needs no table.
    notice.ID = 950;
    EXPECT_TRUE(notice.IsNew());
    notice.UseShowLanguage = true;
    notice.ShowLanguages = {{"English"}, {"Korean"}};
    Localization::SetLanguage("Korean");
    EXPECT_TRUE(notice.IsShow());
    notice.ShowLanguages = {{"English"}};
    EXPECT_FALSE(notice.IsShow());
    notice.UseShowLanguage = false;
    notice.UseShowEndDate = true;
    // The end date is held as text, so a date has to be printed into it. Once it has passed, the
    // notice is neither shown nor new, even though it was never read.
    notice.ShowEndDate = TimeManager::Now().AddDays(-1).ToString();
    EXPECT_FALSE(notice.IsShow());
    EXPECT_FALSE(notice.IsNew());
    notice.ShowEndDate = TimeManager::Now().AddDays(1).ToString();
    int read = 0;
    GameEvents::OnNoticeReaded.Subscribe(&notice, [&] { ++read; });
    notice.Read();
    // A second reading is announced again, so listeners cannot take the event for a first reading.
    // Being read ends only the new mark, and the notice goes on being shown.
    notice.Read();
    EXPECT_EQ(read, 2);
    EXPECT_FALSE(notice.IsNew());
    EXPECT_TRUE(notice.IsShow());
}

TEST_F(PlacesAndPeopleTest, AnEventNoticeIsSwitchedByItsAuthorAndMutedForTheDay) {
    GameEventNotice notice;
    notice.ID = 950;
    EXPECT_FALSE(notice.IsShow());
    EXPECT_TRUE(User().sl.eventNotices.empty()) << "asking a switched-off notice makes no record";
    notice.IsActive = true;
    EXPECT_TRUE(notice.IsShow());
    notice.NoWatchToday();
    EXPECT_FALSE(notice.IsShow());
    // The muting lasts until the daily reset and leaves the author's switch as it was.
    User().ResetDaily();
    EXPECT_TRUE(notice.IsShow());
}

TEST_F(PlacesAndPeopleTest, SkinsAreChosenEquippedAndBought) {
    GameNPC& dresser = Database().NPCs().Get(900);
    GameSkin& plain = Get<GameSkin>("skin-plain");
    GameSkin& fancy = Get<GameSkin>("skin-fancy");
    // Nothing was chosen yet, so the default skin is given and saved as the choice. An NPC without
    // skins gives null instead.
    EXPECT_EQ(dresser.EquippedSkin(), &plain);
    EXPECT_EQ(User().GetNPCSkin(900).skinId, 900) << "the first reading saves the default";
    EXPECT_EQ(Database().NPCs().Get(1).EquippedSkin(), nullptr);

    std::vector<std::string> heard;
    plain.OnSkinUnequipped.Subscribe(&plain, [&] { heard.push_back("plain off"); });
    fancy.OnSkinEquipped.Subscribe(&fancy, [&] { heard.push_back("fancy on"); });
    dresser.OnNPCSkinChanged.Subscribe(&dresser, [&](GameSkin&) { heard.push_back("changed"); });
    // Equipping does not ask for ownership: the skin is bought only further down. The old skin
    // reports first, then the new one, then the NPC.
    dresser.EquipSkin(fancy);
    EXPECT_THAT(heard, ElementsAre("plain off", "fancy on", "changed"));
    EXPECT_TRUE(fancy.IsEquipped());
    EXPECT_FALSE(plain.IsEquipped());

    int banners = 0, purchases = 0, attempts = 0;
    UnlockAlertEvents::OnUnlockAlert.Subscribe(&fancy, [&](Sprite*, const std::string&) { ++banners; });
    GameEvents::OnSkinPurchased.Subscribe(&fancy, [&](int) { ++purchases; });
    dresser.OnNPCSkinPurchased.Subscribe(&dresser, [&](GameSkin&) { ++attempts; });
    // The first call pays 3 of the 10 gems. The second finds the skin owned, and the third asks
    // for one owned from the start, so neither pays nor shows a banner. The NPC's own event is
    // still raised for all three calls, so it tells of an attempt and not of a purchase.
    dresser.PurchaseSkin(fancy);
    dresser.PurchaseSkin(fancy);
    dresser.PurchaseSkin(plain);
    EXPECT_TRUE(fancy.HasEntry());
    EXPECT_EQ(Gems(), "7");
    EXPECT_EQ(banners, 1);
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(attempts, 3);
}

TEST_F(PlacesAndPeopleTest, RoomItemsAreOwnedThroughTheirBlocksAndPrintTheirValues) {
    GameRoomTheme& start = Database().RoomThemes().Get(900);
    GameRoomTheme& late = Database().RoomThemes().Get(901);
    EXPECT_TRUE(Database().Rooms().Get(900).Unlocked());
    EXPECT_TRUE(start.HasEntry()) << "a start theme of an unlocked room";
    EXPECT_FALSE(late.Unlocked()) << "its block is at level 1 of 3";
    EXPECT_EQ(Database().Rooms().Get(900).EquipThemeId(), 900);

    GameRoomDecoration& lamp = Database().RoomDecorations().Get(900);
    GameRoomCharacter& stylist = Database().RoomCharacters().Get(900);
    // Not owned yet, so there is no present value, while the next value is that of level 1.
    EXPECT_EQ(lamp.PrintStatValue(), "");
    EXPECT_EQ(lamp.PrintNextStatValue(), "+5");
    int purchased = 0;
    lamp.OnRoomDecorationPurchased.Subscribe(&lamp, [&] { ++purchased; });
    lamp.Purchase(1, "1000");
    EXPECT_EQ(purchased, 0) << "it cannot be paid";
    lamp.Purchase(1, "40");
    stylist.Purchase(1, "10");
    EXPECT_EQ(purchased, 1);
    EXPECT_EQ(lamp.PrintStatValue(), "5");
    EXPECT_EQ(lamp.PrintNextStatValue(), "+6");
    // The two kinds print differently: the stylist's present value carries a plus sign and the
    // lamp's does not.
    EXPECT_EQ(stylist.PrintStatValue(), "+5");
    EXPECT_EQ(Database().Stats().Get(930).TotalValue(), "10");

    // Enough by itself for the lamp's upgrade, which costs 100 at level 1. The lamp then gives 6
    // and the stylist 5, making 11.
    User().AddCurrency(1, "100");
    EXPECT_TRUE(lamp.Upgrade());
    EXPECT_EQ(lamp.PrintNextStatValue(), "-") << "at the cost curve's last level";
    EXPECT_EQ(Database().Stats().Get(930).TotalValue(), "11");
}

TEST_F(PlacesAndPeopleTest, AnAreaMarksThePlotsOfBlocksNotOwnedAndStartsItsRestingPlaces) {
    // The content must be there before Assets::Get asks for the template a few lines below.
    AddContent("Templates/Test/Site.json", R"({"BlockSite": {}})");
    GameArea area;
    area.BlockSites.resize(2);
    area.BlockSites[0].Prefab = &Assets::Get<Template>("Templates/Test/Site");
    area.BlockSites[0].TargetBlock = &Database().Blocks().Get(900);
    // Copied so that both plots share one prefab and differ only in their block. The owned block
    // 900 then gets no marker, and the single site left belongs to 901.
    area.BlockSites[1] = area.BlockSites[0];
    area.BlockSites[1].TargetBlock = &Database().Blocks().Get(901);
    area.BreakPoints = {{&Assets::Get<GameBreakPoint>("Database/Test/rest")}};
    area.OpenArea(false);
    const std::vector<Object*> sites = Stage::FindAll("Site");
    ASSERT_EQ(sites.size(), 1u);
    EXPECT_EQ(sites[0]->Get<BlockSite>()->Site()->TargetBlock->ID, 901);
    ASSERT_EQ(Stage::FindAll("BreakPoint").size(), 1u);
    // The row for the resting place sets no time, so 120 is the default of its class.
    EXPECT_EQ(Stage::FindAll("BreakPoint")[0]->Get<BreakPoint>()->Definition()->BreakTime, 120);
}

TEST_F(PlacesAndPeopleTest, ABlockThatIsOwnedIsBuiltFromItsRootAndSaysSo) {
    AddContent("Templates/Test/Root.json", R"({"BlockRoot": {}})");
    GameBlock& block = Database().Blocks().Get(900);
    block.RootPrefab = &Assets::Get<Template>("Templates/Test/Root");
    std::vector<bool> built;
    block.OnBlockBuilded.Subscribe(&block, [&](GameBlock&, bool skipped) { built.push_back(skipped); });
    block.Build(true);
    // This block is not owned, so the stage still holds one root afterwards.
    Database().Blocks().Get(901).Build(true);
    EXPECT_THAT(built, ElementsAre(true));
    EXPECT_EQ(Stage::FindAll("Root").size(), 1u);
    // The block is a loaded definition and not a local copy, so the prefab would otherwise stay
    // set on it after this test.
    block.RootPrefab = nullptr;
}

TEST(UnitTextTest, TheFirstRowOfAnIndexGivesItsUnit) {
    CustomValueTemplate units;
    // Index 2 stands twice and the earlier row wins, giving b. An index with no row, such as 7,
    // gives an empty unit.
    units.AllCustomValues = {{"", 1, "a"}, {"", 2, "b"}, {"", 2, "x"}};
    EXPECT_EQ(units.GetUnit(2), "b");
    EXPECT_EQ(units.GetUnit(7), "");
    EXPECT_EQ(units.GetAmout(), "0");
}

}  // namespace
