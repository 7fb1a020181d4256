/*
 * Runs the launched game to check how TV house tickets are earned, capped and spent. Watched ads
 * raise a free level once the building stands, and a new level charges tickets up to a cap that
 * grows with it. Boot must come first in a test, because it finds the settings, counts their
 * change events and replaces their tables with small ones. The last test goes through the ads
 * service and the poster's close button instead of calling the settings directly.
 */
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/user/UserManager.h"
#include "core/events/GameEvents.h"
#include "launch/GameBuilderEssential.h"
#include "services/ads/AdsManager.h"
#include "services/ads/PosterAd.h"
#include "services/ads/PosterAdService.h"
#include "support/GameTest.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"

namespace {

class TVHouseTest : public GameTest, public Tracked {
protected:
    void Boot() {
        Launch();
        // Launching finishes over several frames, so the game is played in steps of 0.1 s, at most
        // 100 of them, about 10 s.
        for (int i = 0; i < 100 && !(GameBuilderEssential::Instance && GameBuilderEssential::Instance->IsInitialized());
             ++i) {
            Play("wait 0.1");
        }
        ASSERT_TRUE(GameBuilderEssential::Instance->IsInitialized());
        tickets = &GameDatabase::Instance->TVHouseSettings();
        tickets->OnTVHouseTicketChanged.Subscribe(this, [this] { ++changes; });
        // Tables of the test's own, so that it does not follow the authored ones.
        tickets->MaxFreeLevel = 3;
        // Thresholds are running totals of ads, indexed by the current level: 3 ads lead from
        // level 1 to 2, and 5 in all lead to 3.
        tickets->FreeLevelExps = {0, 3, 5};
        // Used in two ways: the cap is the sum of the first entries, as many as the level, plus
        // BaseTicketCount, while reaching level n charges entry n.
        tickets->FreeTicketCounts = {1, 2, 4, 8};
        tickets->BaseTicketCount = 1;
    }
    void OwnTheTVHouse() const { UserManager::Instance->TestBlockBuild(tickets->RequirementBlock->ID); }
    void Watch(int ads) const {
        for (int i = 0; i < ads; ++i) tickets->ProgressViewAdCount();
    }
    int Saved(int TVHouseEntry::*field) const { return UserManager::Instance->GetTVHouse().*field; }

    GameBuilderTVHouseSettings* tickets = nullptr;
    int changes = 0;
};

TEST_F(TVHouseTest, ANewPlayerHoldsNoTicketAndSpendsNone) {
    Boot();
    EXPECT_EQ(tickets->FreeLevel(), 1);
    EXPECT_FALSE(tickets->HasTicket());
    EXPECT_FALSE(tickets->UseTicket());
    // A refused UseTicket raises no change. Below, the charge and the successful use raise one
    // each.
    EXPECT_EQ(changes, 0);

    tickets->ChargeTicket(1);
    EXPECT_TRUE(tickets->UseTicket());
    EXPECT_EQ(tickets->TicketCount(), 0);
    EXPECT_EQ(changes, 2);
}

TEST_F(TVHouseTest, WatchedAdsCountOnlyOnceTheTVHouseStands) {
    Boot();
    // These four ads are lost, not kept for later: after building, two more ads give a count of 2,
    // not 6.
    Watch(4);
    EXPECT_EQ(tickets->ViewAdCount(), 0);
    EXPECT_EQ(changes, 0);

    OwnTheTVHouse();
    Watch(2);
    EXPECT_EQ(tickets->ViewAdCount(), 2);
    EXPECT_EQ(tickets->FreeLevel(), 1);
    EXPECT_EQ(changes, 2);
}

TEST_F(TVHouseTest, ALevelUpChargesTheNewLevelsCountWithinTheNewCap) {
    Boot();
    OwnTheTVHouse();
    // Level 1: the first entry, 1, plus the base of 1.
    EXPECT_EQ(tickets->MaxTicketCount(), 2);
    Watch(3);
    EXPECT_EQ(tickets->FreeLevel(), 2);
    EXPECT_EQ(tickets->MaxTicketCount(), 1 + 2 + 1);
    EXPECT_EQ(tickets->TicketCount(), 4) << "FreeTicketCounts[2] is 4, and the new cap takes it all";
    // The first two ads raise one change each, and the third, which gains the level, raises two.
    EXPECT_EQ(changes, 2 + 2) << "a level-up raises the change twice";
    // The free counts leave out the base ticket: 1 + 2 now, 1 + 2 + 4 at the next level.
    EXPECT_EQ(tickets->CurrentFreeTicketCount(), 3);
    EXPECT_EQ(tickets->NextFreeTicketCount(), 7);

    Watch(2);
    EXPECT_EQ(tickets->FreeLevel(), 3);
    // The 4 held and the 8 charged would make 12.
    EXPECT_EQ(tickets->TicketCount(), 8) << "clipped to the cap of 1 + 2 + 4 + 1";
    EXPECT_TRUE(tickets->IsMaxFreeLevel());

    changes = 0;
    // At the highest level an ad still adds to the total and raises a single change, but gains
    // neither a level nor a second event.
    Watch(1);
    EXPECT_EQ(tickets->FreeLevel(), 3);
    EXPECT_EQ(tickets->ViewAdCount(), 6);
    EXPECT_EQ(changes, 1);
}

TEST_F(TVHouseTest, TablesTooShortForTheLevelReadWhatTheyHaveAndChangeNoLevel) {
    Boot();
    OwnTheTVHouse();
    Watch(5);
    ASSERT_EQ(tickets->FreeLevel(), 3);
    // Replaced only after level 3 is reached, so the level now points past the end of both tables.
    // Sums stop at the entries there are: 1 free ticket, and a cap of 1 + 1 = 2.
    tickets->FreeLevelExps = {};
    tickets->FreeTicketCounts = {1};
    tickets->MaxFreeLevel = 6;
    EXPECT_EQ(tickets->CurrentFreeTicketCount(), 1);
    EXPECT_EQ(tickets->NextFreeTicketCount(), 1);
    EXPECT_EQ(tickets->MaxTicketCount(), 2);
    EXPECT_EQ(tickets->RequireViewAdCount(), 0);
    // With no threshold left, the total of 6 ads would satisfy any number of levels, yet one ad
    // moves only from 3 to 4.
    Watch(1);
    EXPECT_EQ(tickets->FreeLevel(), 4) << "a level is still gained one ad at a time";
    EXPECT_EQ(Saved(&TVHouseEntry::freeLevel), 4);
}

TEST_F(TVHouseTest, AWatchedPosterCountsAndIsReportedWithItsTag) {
    Boot();
    OwnTheTVHouse();
    std::vector<std::string> tags;
    GameEvents::OnAdShown.Subscribe(this, [&](const std::string& tag) { tags.push_back(tag); });
    std::vector<AdCallbackState> heard;
    ASSERT_FALSE(AdsManager::Instance->AdUnits().empty());
    AdsManager::Instance->Show(AdsManager::Instance->AdUnits()[0].id, "9",
                               [&](AdCallbackState state) { heard.push_back(state); });
    Play("wait 0.2");
    // The first Show may end without a poster on screen, so it is asked once more. Both calls
    // write to the same list, and the check for exactly Opening and Success also proves that an
    // attempt without a poster reported nothing.
    if (!PosterAdService::Instance->Showing()) {
        AdsManager::Instance->Show(AdsManager::Instance->AdUnits()[0].id, "9",
                                   [&](AdCallbackState state) { heard.push_back(state); });
    }
    ASSERT_TRUE(PosterAdService::Instance->Showing());
    Play("wait 5.5\ntap CloseButton\nwait 0.2");
    EXPECT_THAT(heard, testing::ElementsAre(AdCallbackState::Opening, AdCallbackState::Success));
    EXPECT_THAT(tags, testing::ElementsAre("9"));
    EXPECT_EQ(tickets->ViewAdCount(), 1);
}

}  // namespace
