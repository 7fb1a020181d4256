/*
 * Runs the operations of UserManager on a loaded manager and checks the records they change, the
 * events they raise and whether they save. Saves finds out about a write by deleting "s"
 * beforehand, and Hear turns events into lines of text whose order can be compared. Many
 * operations create their record on first use; for the others a test pushes the record into the
 * list itself. Refused operations are checked as closely as successful ones, as most of them must
 * not cause a write.
 */
#include <climits>

#include "GameBuilder/user/UserFixture.h"
#include "core/events/GameEvents.h"

namespace {

// The operations that need no definition, on records put in place by hand where a definition would make them.
class UserOperationsTest : public UserFixture {
protected:
    // Before Init the manager writes nothing to the store, so Saves would report false whatever
    // the operation did.
    void SetUp() override { User().Init(); }

    // Whether the operation saved.
    template <class Operation>
    static bool Saves(Operation operation) {
        // Removing the text makes a write visible even if it would store the same text again. The
        // records in memory are untouched. Looking at "s" is enough for list operations as well,
        // since a save writes it along with "sl".
        Prefs::Delete("s");
        operation();
        return Prefs::Has("s");
    }

    // Fits events with any number of numeric values: name and values are joined by spaces, so
    // state 1 is heard as "state 1". All events share one list, which keeps the order between
    // them.
    template <class Event>
    std::vector<std::string>& Hear(Event& event, std::string name) {
        event.Subscribe(&User(), [this, name](auto... values) {
            std::string line = name;
            ((line += " " + std::to_string(values)), ...);
            heard.push_back(line);
        });
        return heard;
    }

    std::vector<std::string> heard;
};

TEST_F(UserOperationsTest, ATutorialIsClearedOnceAndAnnouncedOnce) {
    Hear(GameEvents::OnTutorialCompleted, "cleared");
    EXPECT_TRUE(Saves([] { User().CompleteTutorial(3); }));
    // Clearing the same tutorial again neither saves nor announces anything.
    EXPECT_FALSE(Saves([] { User().CompleteTutorial(3); }));
    User().CompleteTutorial(1);
    // The ids stay in the order of clearing and are not sorted.
    EXPECT_EQ(User().GetTutorial().clearIds, (std::vector{3, 1}));
    EXPECT_EQ(heard, (std::vector<std::string>{"cleared 3", "cleared 1"}));
    EXPECT_TRUE(Saves([] { User().ResetTutorial(); }));
    EXPECT_TRUE(User().GetTutorial().clearIds.empty());
}

TEST_F(UserOperationsTest, AStationRunIsAnnouncedAfterEachChangeIsSaved) {
    Hear(GameEvents::OnStationStarted, "started");
    Hear(GameEvents::OnStationCompleted, "completed");
    Hear(GameEvents::OnStationEnded, "ended");
    Hear(GameEvents::OnStationStateChanged, "state");
    // Reads the store while the event is being raised, so it fails if an operation announces a
    // state before saving it.
    GameEvents::OnStationStateChanged.Subscribe(&User(), [] {
        EXPECT_NE(Prefs::GetString("s").find(fmt::format(R"("state":{})", User().GetStation().state)),
                  std::string::npos);
    });
    User().StartStation(4, "638000000000000000");
    User().CompleteStation();
    User().EndStation();
    EXPECT_EQ(heard, (std::vector<std::string>{"started 4", "state 1", "completed", "state 2", "ended 4", "state 0"}));
    // Ending a run only sets the state back to 0; the station and its end time remain readable.
    EXPECT_EQ(User().GetStation().stationId, 4);
    EXPECT_EQ(User().GetStation().endTime, "638000000000000000");
}

TEST_F(UserOperationsTest, ResourcesRideOnTheNextSaveAndNeitherOverflowNorGoBelowZero) {
    EXPECT_FALSE(Saves([] { User().AddResource(2, INT_MAX); }));
    // INT_MAX + 5 would overflow, so the amount stays at INT_MAX.
    User().AddResource(2, 5);
    EXPECT_EQ(User().GetResource(2).amount, INT_MAX);
    // Nothing is known of item 3 yet. The refusal and the query after it leave a record with
    // amount 0, which shows up in the saved text at the end.
    EXPECT_FALSE(User().UseResource(3, 1));
    EXPECT_EQ(User().GetResource(3).amount, 0);
    EXPECT_TRUE(User().UseResource(2, INT_MAX));
    EXPECT_TRUE(User().IsEnoughResource(2, 0));
    EXPECT_FALSE(User().IsEnoughResource(2, 1));
    // Stands in for any operation that saves; the resource changes made so far reach "sl" with it.
    User().TestOpenAreaRemove(1);
    EXPECT_NE(Prefs::GetString("sl").find(R"("resources":[{"itemId":2,"amount":0},{"itemId":3,"amount":0}])"),
              std::string::npos);
}

TEST_F(UserOperationsTest, ARecordKeepsItsAddressWhileItsListGrows) {
    // GetCustomer creates the missing record and hands out a reference. Callers may hold on to it,
    // so growing the list must not move the record.
    const CustomerEntry* first = &User().GetCustomer(1);
    for (int id = 2; id < 200; ++id) User().GetCustomer(id);
    EXPECT_EQ(&User().GetCustomer(1), first);
    EXPECT_EQ(User().sl.customers.size(), 199u);
}

TEST_F(UserOperationsTest, TheShelfRemovesThatVeryRecordWhichStaysReadable) {
    auto& shelf = User().sl.hairProduces;
    // Three records with equal values: a removal that compared values would take the first one, so
    // it has to go by address.
    for (int i = 0; i < 3; ++i) shelf.push_back(std::make_shared<HairProduceEntry>(HairProduceEntry{5, 1, "40"}));
    // Shares ownership, which keeps the record alive once the shelf has dropped it.
    const std::shared_ptr<const HairProduceEntry> second = shelf[1];
    const HairProduceEntry* first = shelf[0].get();
    EXPECT_TRUE(Saves([&] { User().RemoveProducedHair(*second); }));
    ASSERT_EQ(shelf.size(), 2u);
    EXPECT_EQ(shelf[0].get(), first);
    EXPECT_NE(shelf[1].get(), second.get());
    EXPECT_EQ(second->sellPrice, "40");
}

TEST_F(UserOperationsTest, LivesAreSpentOnlyWhileThereAreSomeAndChargedUpToTheMaximum) {
    EXPECT_TRUE(Saves([] { EXPECT_EQ(User().GetZandler(5).life, 5); }));
    // The argument counts only when the record is set up. Afterwards 9 changes nothing and life
    // stays at 5.
    EXPECT_FALSE(Saves([] { EXPECT_EQ(User().GetZandler(9).life, 5); }));
    EXPECT_FALSE(Saves([] { User().ChargeZandlerLife(1, 5); }));
    EXPECT_TRUE(User().UseZandlerLife());
    EXPECT_TRUE(Saves([] { User().ChargeZandlerLife(1, 5); }));
    EXPECT_EQ(User().GetZandler(0).life, 5);
    for (int i = 0; i < 5; ++i) User().UseZandlerLife();
    EXPECT_FALSE(Saves([] { EXPECT_FALSE(User().UseZandlerLife()); }));

    User().GetMonopoly(4);
    // 4 + 3 would be 7, but the charge stops at the maximum of 5.
    User().ChargeMonopolyLife(3, 5);
    EXPECT_EQ(User().GetMonopoly(0).life, 5);
    // 5 + INT_MAX must be capped without overflowing on the way.
    User().ChargeMonopolyLife(INT_MAX, INT_MAX);
    EXPECT_EQ(User().GetMonopoly(0).life, INT_MAX);
    EXPECT_TRUE(User().UseMonopolyLife(12));
    EXPECT_EQ(User().GetMonopoly(0).nodeIndex, 12);
    // Life is far above the maximum of 3 here, and the charge must not pull it down either.
    User().ChargeMonopolyLife(1, 3);
    EXPECT_EQ(User().GetMonopoly(0).life, INT_MAX - 1) << "above the maximum nothing changes";
}

TEST_F(UserOperationsTest, ALapRewardIsClaimedOnceUntilTheTrackIsReset) {
    User().AddMonopolyCompleteCount(3);
    EXPECT_TRUE(User().GetMonopolyCompleteReward(2));
    EXPECT_FALSE(Saves([] { EXPECT_FALSE(User().GetMonopolyCompleteReward(2)); }));
    User().ResetMonopolyCompleteReward();
    EXPECT_EQ(User().s.monopoly.completeCount, 0);
    // The count is 0 again and the claim still succeeds, so the operation goes by the claimed
    // marks and does not ask for completed laps.
    EXPECT_TRUE(User().GetMonopolyCompleteReward(2));
}

TEST_F(UserOperationsTest, TicketsAndTheBoxAreSetUpAtFirstUse) {
    EXPECT_FALSE(User().UseTVHouseTicket());
    // The first call set up the record, so this refusal has nothing left to save.
    EXPECT_FALSE(Saves([] { EXPECT_FALSE(User().UseTVHouseTicket()); }));
    EXPECT_EQ(User().s.tvHouse.freeLevel, 1);
    EXPECT_EQ(User().s.tvHouse.payLevel, 1);
    User().ChargeTVHouseTicket(2, 3);
    // 2 + 2 is capped at 3, and the ticket used next leaves 2.
    User().ChargeTVHouseTicket(2, 3);
    EXPECT_TRUE(User().UseTVHouseTicket());
    EXPECT_EQ(User().GetTVHouse().ticketCount, 2);
    User().ProgressTVHouseViewAdCount();
    User().UpgradeTVHouseFreeLevel();
    EXPECT_EQ(User().GetTVHouse().viewAdCount, 1);
    EXPECT_EQ(User().GetTVHouse().freeLevel, 2);

    User().UseTreasureBoxFree();
    User().UseTreasureBoxAdCount();
    EXPECT_TRUE(User().GetTreasureBox().initialized);
    EXPECT_TRUE(User().GetTreasureBox().useFree);
    EXPECT_EQ(User().GetTreasureBox().adCount, 1);
}

TEST_F(UserOperationsTest, RoomListsHoldEachIdOnce) {
    User().sl.rooms.push_back(std::make_shared<RoomEntry>(RoomEntry{1, 10, {}}));
    EXPECT_TRUE(Saves([] { User().EquipRoomCharacter(1, 7); }));
    EXPECT_FALSE(Saves([] { User().EquipRoomCharacter(1, 7); }));
    EXPECT_TRUE(Saves([] { User().EquipRoomDecoration(10, 3); }));
    // Unlike a character, a decoration that is already equipped is saved again, yet the list still
    // holds its id once.
    EXPECT_TRUE(Saves([] { User().EquipRoomDecoration(10, 3); }));
    EXPECT_EQ(User().GetRoomTheme(10).roomDecorationIds, (std::vector{3}));
    User().EquipRoomTheme(1, 11);
    EXPECT_EQ(User().GetRoom(1).roomThemeId, 11);

    User().TestRoomThemeAdd(11);
    EXPECT_EQ(User().GetRoomTheme(11).amount, 1);
    // Removing a character also takes it out of the room it was placed in.
    User().TestRoomCharacterRemove(7);
    EXPECT_TRUE(User().GetRoom(1).roomCharacterIds.empty());
    EXPECT_EQ(User().GetRoomCharacter(7).amount, 0);
    EXPECT_EQ(User().GetRoomCharacter(7).level, 1);
}

TEST_F(UserOperationsTest, LevelsStopAtTheLimitOfTheSavedFormat) {
    User().sl.roomDecorations.push_back(std::make_shared<RoomDecorationEntry>(RoomDecorationEntry{4, 9999, 1}));
    // Two upgrades from 9999 would reach 10001, a level the load refuses in other lists. The level
    // stops before that, and the reload below proves that the saved value can be read.
    User().UpgradeRoomDecoration(4);
    EXPECT_TRUE(Saves([] { User().UpgradeRoomDecoration(4); }));
    EXPECT_EQ(User().GetRoomDecoration(4).level, UserManager::levelLimit);
    User().LoadData();
    EXPECT_EQ(User().HowLoaded(), Prefs::Opening::Sound);
    EXPECT_EQ(User().GetRoomDecoration(4).level, UserManager::levelLimit);
}

TEST_F(UserOperationsTest, FavouriteTracksStayAscendingWithoutRepeats) {
    for (const int id : {7, 3, 7}) User().SetFavoritesBGM(id, true);
    EXPECT_EQ(User().s.music.favoritesBGMIds, (std::vector{3, 7}));
    // Switching off a track that was no favourite changes no id but still saves.
    EXPECT_TRUE(Saves([] { User().SetFavoritesBGM(5, false); }));
    User().SetFavoritesBGM(3, false);
    EXPECT_EQ(User().s.music.favoritesBGMIds, (std::vector{7}));
    // Marking a favourite creates no track record, and this getter answers null where others
    // create one.
    EXPECT_EQ(User().GetBGM(7), nullptr);
}

TEST_F(UserOperationsTest, CollectionsNoticesSkinsCustomersAndTheShopKeepTheirMarks) {
    EXPECT_TRUE(User().CompleteCollection(2));
    EXPECT_FALSE(Saves([] { EXPECT_FALSE(User().CompleteCollection(2)); }));

    User().ReadNotice(3);
    User().NoWatchTodayEventNotice(4);
    EXPECT_EQ(User().GetNotice(3).state, NoticeEntry::read);
    EXPECT_EQ(User().GetEventNotice(4).state, EventNoticeEntry::mutedToday);

    EXPECT_TRUE(User().AddSkin(5));
    EXPECT_EQ(User().GetSkin(5).amount, 1);
    User().sl.npcSkins.push_back(std::make_shared<NPCSkinEntry>(NPCSkinEntry{1, NPCSkinEntry::noSkin}));
    User().sl.npcSkins.push_back(std::make_shared<NPCSkinEntry>(NPCSkinEntry{2, NPCSkinEntry::noSkin}));
    EXPECT_FALSE(User().IsEquippedNPCSkin(5));
    User().EquipNPCSkin(2, 5);
    EXPECT_TRUE(User().IsEquippedNPCSkin(5));

    User().StartCustomer(6, "638000000000000000");
    EXPECT_EQ(User().GetCustomer(6).state, CustomerEntry::visiting);
    User().UpdateCustomerEndTime(6, "638000000000000001");
    User().EndCustomer(6, INT_MAX);
    // Experience is already at INT_MAX, so 5 more must not wrap around to a negative number.
    User().EndCustomer(6, 5);
    EXPECT_EQ(User().GetCustomer(6).exp, INT_MAX);
    EXPECT_EQ(User().GetCustomer(6).state, CustomerEntry::idle);
    EXPECT_EQ(User().GetCustomer(6).endTime, "638000000000000001");
    User().GetCustomerSetting();
    User().UseCustomerSettingAdCount();
    EXPECT_EQ(User().GetCustomerSetting().adCount, 1);

    EXPECT_TRUE(User().BuyShopItem(7, 2));
    User().BuyShopItem(7, 1);
    EXPECT_EQ(User().GetShopItem(7).state, ShopItemEntry::bought);
    EXPECT_EQ(User().GetShopItem(7).amount, 3);

    User().SetSpecialMission(8, 3);
    User().ProgressSpecialMission();
    EXPECT_EQ(User().GetSpecialMission().progress, 1);
    User().ClearSpecialMission();
    EXPECT_FALSE(User().GetSpecialMission().initialized);
    // Clearing takes back the initialized mark but leaves the count of 3 in place.
    EXPECT_EQ(User().GetSpecialMission().count, 3);
}

}  // namespace
