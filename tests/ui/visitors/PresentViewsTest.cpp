#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/assets/Assets.h"
#include "support/GameTest.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"
#include "world/visitors/GameBuilderPimsyPresentSettings.h"

namespace {

// The post office stands in this town, so a parcel is due from the first second.
class PresentViewsTest : public GameTest {
protected:
    void Boot() {
        Launch("visitors");
        Play("town\nwait 1.5");
    }
    static long long Coins() { return std::stoll(UserManager::Instance->GetCurrency(1).amount); }
};

TEST_F(PresentViewsTest, TheButtonOpensThePanelAndATapInTheTownPutsItBack) {
    Boot();
    Play("expect PresentButton\nexpect-no PresentPanel");
    Play("tap PresentButton\nwait 0.5\nexpect PresentPanel \"A parcel for you!\"\nexpect-no PresentButton");
    // Without a ticket only the poster is offered.
    Play("expect PresentPanel/AdButton\nexpect-no PresentPanel/TicketButton");
    // A press on the panel's own card is on the interface and leaves it open; one in the town closes it.
    Play("tap PresentPanel\nwait 0.3\nexpect PresentPanel");
    Play("tap 640 660\nwait 0.5\nexpect-no PresentPanel\nexpect PresentButton");
}

TEST_F(PresentViewsTest, ATicketTakesTheParcelAndTheButtonWaitsFiveMinutesForTheNext) {
    Boot();
    GameDatabase::Instance->TVHouseSettings().ChargeTicket(1);
    ASSERT_TRUE(GameDatabase::Instance->TVHouseSettings().HasTicket());
    const long long before = Coins();
    Play("tap PresentButton\nwait 0.5\nexpect PresentPanel/TicketButton\nexpect-no PresentPanel/AdButton");
    Play("tap PresentPanel/TicketButton\nwait 1");
    EXPECT_GT(Coins(), before);
    EXPECT_FALSE(GameDatabase::Instance->TVHouseSettings().HasTicket());
    Play("expect-no PresentPanel\nexpect-no PresentButton");
    // A stray call cannot open the panel while the wait runs.
    Assets::Get<GameBuilderPimsyPresentSettings>("Database/Settings/PimsyPresent_SETTINGS").ShowBigPimsyPresent();
    Play("wait 0.2\nexpect-no PresentPanel\nwait 290\nexpect-no PresentButton\nwait 12\nexpect PresentButton");
}

TEST_F(PresentViewsTest, TheWaitForTheNextParcelRunsOnWhileTheGameIsClosed) {
    Boot();
    GameDatabase::Instance->TVHouseSettings().ChargeTicket(1);
    Play("tap PresentButton\nwait 0.5\ntap PresentPanel/TicketButton\nwait 1\nexpect-no PresentButton");
    // Closed for two minutes, the wait goes on; after five in all the parcel is due at the start, behind the bubble
    // of the time away.
    Restart(120);
    Play("town\nwait 1\nexpect-no PresentButton");
    Restart(200);
    Play("town\nwait 1\nexpect OfflineReward/Bubble\nexpect-no PresentButton\ntap OfflineReward/Bubble");
    Play("until OfflineRewardPopup/Panel/Body/GetButton\nwait 0.5\ntap OfflineRewardPopup/Panel/Body/GetButton");
    Play("wait 1\nexpect PresentButton");
}

TEST_F(PresentViewsTest, ThePosterPaysOnlyWhenWatchedToItsEnd) {
    Boot();
    const long long before = Coins();
    Play("tap PresentButton\nwait 0.5\ntap PresentPanel/AdButton\nuntil PosterAd/Countdown/Watched 10");
    Play("tap PosterAd/CloseButton\nwait 1.5\nexpect-no PresentPanel\nexpect-no PresentButton");
    EXPECT_GT(Coins(), before);
}

TEST_F(PresentViewsTest, TheOfflineBubbleKeepsTheParcelBackUntilItIsClaimed) {
    Boot();
    Play("away 1800\nuntil OfflineReward/Bubble 2\nwait 0.5\nexpect-no PresentButton");
    Play("tap OfflineReward/Bubble\nuntil OfflineRewardPopup/Panel/Body/GetButton\nwait 0.5");
    Play("tap OfflineRewardPopup/Panel/Body/GetButton\nwait 1\nexpect-no OfflineReward/Bubble\nexpect PresentButton");
    // A restart with time away comes back to the bubble first, and the parcel, still due, waits behind it.
    Restart(1800);
    Play("town\nwait 1\nexpect OfflineReward/Bubble\nexpect-no PresentButton");
}

}  // namespace
