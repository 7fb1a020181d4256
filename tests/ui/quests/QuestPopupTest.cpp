/*
 * Plays through claiming quest rewards in the quest popup, once for an achievement with rising
 * goals and once for a daily mission. Sell adds progress straight to a task in the database, Open
 * brings up the popup on a given tab, and the tests tap the row's button and compare the gem
 * balance before and after. The popup's rows and the quest objects are both checked, since the row
 * can show less than the quest has counted.
 */
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/quests/GameQuest.h"
#include "GameBuilder/quests/GameTask.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/scene/Object.h"
#include "support/GameTest.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/UIPopupBehaviour.h"
#include "ui/quests/UIPopupQuest.h"
#include "ui/tabs/UITabController.h"

namespace {

class QuestPopupTest : public GameTest {
protected:
    void Open(int tab) {
        Play("town");
        PopupManager::Instance->Show(PopupType::Quest);
        // The Daily rows serve as the sign that the popup is up, whichever tab is wanted, so the
        // tab is clicked only after this wait.
        Play("until QuestPopup/Panel/Body/Daily/Rows\nwait 0.4");
        // The popup is looked up through the manager's open frames, and those without a tab
        // controller are passed over.
        for (const auto& frame : PopupManager::Instance->Popups()) {
            if (auto* tabs = frame->Owner().GetInChildren<UITabController>()) tabs->ClickTab(tab);
        }
        Play("wait 0.4");
    }
    void Sell(int wigs) { GameDatabase::Instance->Tasks().Get(1).Add(wigs); }
    std::string Gems() { return UserManager::Instance->GetCurrency(gems).amount; }
    const GameQuest& Quest(int id) { return GameDatabase::Instance->Quests().Get(id); }

    static constexpr int gems = 3;
};

TEST_F(QuestPopupTest, ALevelledClaimKeepsItsProgressAndRaisesTheGoal) {
    Launch();
    Play("town");
    // 60 covers the goals 25 and 50 but not 75. The two first claims therefore pay and the third
    // tap must not, with the progress staying at 60 throughout.
    Sell(60);
    Open(1);
    Play(
        "expect Achievements/Rows/AchievementRow \"Sell 25 wigs\"\nexpect Achievements/Rows/AchievementRow \"60 / "
        "25\"");
    Play("expect-no Daily/Rows");
    const std::string before = Gems();
    Play("tap Achievements/Rows/AchievementRow/BuyButton\nwait 0.5");
    EXPECT_NE(Gems(), before);
    Play(
        "expect Achievements/Rows/AchievementRow \"Sell 50 wigs\"\nexpect Achievements/Rows/AchievementRow \"60 / "
        "50\"");
    Play("tap Achievements/Rows/AchievementRow/BuyButton\nwait 0.5");
    EXPECT_EQ(Quest(11).Max(), 75);
    EXPECT_EQ(Quest(11).Progress(), 60);
    EXPECT_FALSE(Quest(11).CanReceive());
    const std::string after = Gems();
    Play("tap Achievements/Rows/AchievementRow/BuyButton\nwait 0.5");
    EXPECT_EQ(Gems(), after) << "a goal not reached pays nothing";
}

TEST_F(QuestPopupTest, AClaimedDailyMissionIsDoneUntilTheDailyReset) {
    Launch();
    Play("town");
    Sell(12);
    Open(0);
    // Before the claim the count may run past the goal, as 12 / 10 shows. After it the row stays
    // at 10 / 10.
    Play("expect Daily/Rows/DailyRow \"12 / 10\"\ntap Daily/Rows/DailyRow/BuyButton\nwait 0.5");
    EXPECT_TRUE(Quest(1).IsRewarded());
    Play("expect Daily/Rows/DailyRow/BuyButton/Check");
    Sell(450);
    Play("key Escape\nwait 0.5");
    Open(0);
    Play("expect Daily/Rows/DailyRow \"10 / 10\"");  // It counts on, out of sight.
    const std::string after = Gems();
    // Buy is called on the row directly, so the refusal has to come from the claim itself and not
    // from a button that cannot be tapped.
    for (const auto& frame : PopupManager::Instance->Popups()) {
        if (auto* row = frame->Owner().GetInChildren<UIItemDailyMission>()) row->Buy();
    }
    EXPECT_EQ(Gems(), after) << "a claimed mission pays once";
    // 86400 seconds make one day, which carries the game past the daily reset. Both the claimed
    // mark and the progress must be gone afterwards.
    Restart(86400);
    Play("town");
    EXPECT_FALSE(Quest(1).IsRewarded());
    EXPECT_EQ(Quest(1).Progress(), 0);
}

}  // namespace
