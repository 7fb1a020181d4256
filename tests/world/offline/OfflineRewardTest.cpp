/*
 * Checks how time away turns into an offline reward, from the counted seconds to the bubble, the
 * popup and the coins paid. Time is measured from a saved mark, OfflineRewardCheckTime, and added
 * to a total kept with the user. Away renews that mark before it lets time pass, so the tests can
 * add up absences of known length.
 */
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/user/UserManager.h"
#include "core/time/DateTime.h"
#include "core/time/TimeManager.h"
#include "engine/assets/Assets.h"
#include "support/GameTest.h"
#include "world/hair/GameBuilderHairSettings.h"
#include "world/offline/GameBuilderOfflineRewardSettings.h"

namespace {

class OfflineRewardTest : public GameTest {
protected:
    void Boot() {
        Launch();
        Play("town");
        settings = &Assets::Get<GameBuilderOfflineRewardSettings>("Database/Settings/OfflineReward_SETTINGS");
    }
    // Time played without a product made counts as time away, so each absence starts from a fresh mark.
    void Away(double seconds) {
        TimeManager::SaveTime("OfflineRewardCheckTime");
        Play("away " + std::to_string(seconds));
    }
    static std::string Coins() { return UserManager::Instance->GetCurrency(1).amount; }

    GameBuilderOfflineRewardSettings* settings = nullptr;
};

TEST_F(OfflineRewardTest, TimeAwayCountsInWholeMinutesUpToTheCap) {
    Boot();
    EXPECT_LT(settings->TotalOfflineRewardTime(), 60) << "a new installation has no mark and counts nothing";
    // Drops the few seconds that booting may have counted, so the totals below start from zero.
    UserManager::Instance->SetTotalOfflineRewardTime(0);

    // Traced: 59 s holds no whole minute, 150 s adds 120, two hours add 7200 to make 7320, and two
    // more would make 14520 but stop at the cap of 10800, three hours.
    struct Case {
        double away;
        int total;
    };
    // Each absence adds to the last; the part minute is lost every time.
    for (const Case& step : {Case{59, 0}, Case{150, 120}, Case{2 * 3600, 7320}, Case{2 * 3600, 10800}}) {
        Away(step.away);
        EXPECT_EQ(settings->TotalOfflineRewardTime(), step.total) << "after " << step.away << " s more";
    }
}

TEST_F(OfflineRewardTest, TheBubbleOffersHalfAndTheClaimGrantsExactlyThat) {
    Boot();
    Away(59);
    Play("wait 0.5");
    Play("expect-no OfflineReward/Bubble");
    Away(3600);
    Play("wait 0.5\nexpect OfflineReward/Bubble");
    // Read before the claim, which sets the total back to zero.
    const std::string shown = settings->PrintRewardAmount();
    const std::string before = Coins();
    Play("tap OfflineReward/Bubble\nuntil OfflineRewardPopup/Panel/Body/GetButton");
    // The bar counts in minutes: 3600 s against the cap of 10800 s is 60 of 180.
    Play(
        "expect OfflineRewardPopup/Panel/Body/Away/Minutes \"60 min\"\nexpect OfflineRewardPopup/Panel/Body/Away/Bar "
        "\"60 / 180\"");
    Play("expect OfflineRewardPopup/Panel/Body/Reward/Amount " + shown);
    Play("tap GetButton\nwait 1\nexpect-no OfflineRewardPopup\nexpect-no OfflineReward/Bubble");
    EXPECT_EQ(settings->TotalOfflineRewardTime(), 0);
    // The mill may have paid a round meanwhile; the claim itself is the amount shown.
    EXPECT_GE(std::stoll(Coins()), std::stoll(before) + std::stoll(shown));
    // The margin of 100 leaves room for the mill's income, yet a much larger claim would still
    // fail.
    EXPECT_LT(std::stoll(Coins()), std::stoll(before) + std::stoll(shown) + 100);
}

TEST_F(OfflineRewardTest, ARestartCountsTheTimeClosedAndAPlayedStretchIsNot) {
    Boot();
    Restart(5 * 3600);
    Play("town");
    settings = &Assets::Get<GameBuilderOfflineRewardSettings>("Database/Settings/OfflineReward_SETTINGS");
    EXPECT_EQ(settings->TotalOfflineRewardTime(), 10800);
    Play("expect OfflineReward/Bubble");

    // A product made moves the mark, so only the time since it counts.
    settings->GetReward(true, {});
    UserManager::Instance->s.totalOfflineRewardTime = 0;
    // The mark is set ten minutes back. If the product did not move it, the 90 s away would count
    // as 690 s and give 660; with the mark moved to now they give 60.
    TimeManager::SaveTime("OfflineRewardCheckTime", TimeManager::Now().AddSeconds(-600).ToStamp());
    Assets::Get<GameBuilderHairSettings>("Database/Settings/Hair_SETTINGS")
        .OnHairProduced.Raise(**GameDatabase::Instance->Hairs().begin());
    Play("away 90");
    EXPECT_EQ(settings->TotalOfflineRewardTime(), 60);
}

}  // namespace
