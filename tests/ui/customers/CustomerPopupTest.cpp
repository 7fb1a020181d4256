/*
 * Follows one customer, Clementine, through her visits in a midgame town: sending, hurrying,
 * collecting, bonus stars, tickets, levels and looks. Boot loads the save and resets her
 * experience and the stars, then Open shows her popup. Scripts press the buttons and skip time,
 * and the checks add up gems, stars and experience from one step to the next. The amounts build on
 * each other, so moving or dropping a step changes the totals after it.
 */
#include <fmt/format.h>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/customers/GameCustomer.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/GreyOut.h"
#include "engine/canvas/Image.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"
#include "support/GameTest.h"
#include "ui/popup/PopupManager.h"
#include "world/customers/GameBuilderCustomerSettings.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"

namespace {

constexpr std::string_view body = "CustomerPopup/Panel/Body/";

class CustomerPopupTest : public GameTest {
protected:
    // The midgame town has served its customers and holds stars; she starts afresh, as one who has never come, in a
    // town with no star to pay her bonus.
    void Boot() {
        Launch("midgame");
        Play("town");
        // EndCustomer adds its second argument to her experience, so the negative of what she has
        // brings her to 0.
        UserManager::Instance->EndCustomer(Clementine().ID, -Clementine().Entry().exp);
        UserManager::Instance->UseCurrency(4, UserManager::Instance->GetCurrency(4).amount);
    }
    // Goes through the database, so it can be called only once a game is launched.
    static GameCustomer& Clementine() { return *GameDatabase::Instance->Blocks().Get(2).Customer; }
    // The amounts are strings. This suits small counts such as gems and stars, since std::stoi
    // throws for a value beyond int.
    static int Currency(int id) { return std::stoi(UserManager::Instance->GetCurrency(id).amount); }
    // Returns the first match and throws with the path when there is none, so a missing object
    // fails the test with its name instead of reading an empty list.
    static Object& Find(std::string_view path) {
        const std::vector<Object*> found = Stage::FindAll(path);
        if (found.empty()) throw std::runtime_error("no " + std::string(path));
        return *found.front();
    }
    static bool Pressable(std::string_view button) {
        return Find(std::string(body) + std::string(button)).Require<Button>().IsInteractable();
    }
    void Open() {
        PopupManager::Instance->ShowCustomer(&Clementine());
        Play("until CustomerPopup/Panel/Body/Buttons\nwait 0.5");
    }
    // Takes a picture only when the environment variable names a folder; without it this does
    // nothing.
    void Shot(std::string_view name) {
        if (const char* shots = std::getenv("TUFTWICK_SHOTS")) Play(fmt::format("shot {}/{}.png", shots, name));
    }
};

TEST_F(CustomerPopupTest, AVisitIsSentHurriedAndCollectedInEachWay) {
    Boot();
    Open();
    Play("expect CustomerPopup/Panel/Body/Look/Name Clementine\nexpect CustomerPopup/Panel/Body/Level Lv.1");
    Play("expect CustomerPopup/Panel/Body/Level/Bar \"0 / 6\"\nexpect CustomerPopup/Panel/Body/Reward/Item 1");
    Play("tap CustomerPopup/Panel/Body/Buttons/StartButton\nwait 1.2");
    // Only the start of the countdown is given, so the last digit is free to differ after the wait
    // of 1.2 s.
    Play("expect CustomerPopup/Panel/Body/Away/Bar 00:04:5\nexpect-no CustomerPopup/Panel/Body/Buttons");

    // Five gems take an hour off: back at once.
    const int gems = Currency(3);
    Play("tap CustomerPopup/Panel/Body/Hurry/HurryButton\nwait 0.3");
    EXPECT_EQ(Currency(3), gems - 5);
    Play("expect CustomerPopup/Panel/Body/Buttons/GetButton\nexpect CustomerPopup/Panel/Body/Buttons/AdCount 5/5");
    Shot("customer-ready");
    Play("tap CustomerPopup/Panel/Body/Buttons/GetButton\nwait 0.3");
    // With G gems at the start, hurrying leaves G - 5 and the reward brings G - 4. The later
    // totals are counted from the same G: G - 3 after the plain reward, G - 1 after the doubled
    // one and G + 2 after the ticket.
    EXPECT_EQ(Currency(3), gems - 5 + 1);
    Play("expect CustomerPopup/Panel/Body/Look/Floating/Exp +3\nexpect CustomerPopup/Panel/Body/Buttons/StartButton");

    // The bonus, chosen without a star to pay it, falls back to the plain reward; with one it doubles.
    Play("tap CustomerPopup/Panel/Body/Bonus/Check\nwait 0.2");
    EXPECT_EQ(Prefs::GetInt("BCUseBonusItem"), 1);
    Play("expect-no CustomerPopup/Panel/Body/Reward/Double\nexpect CustomerPopup/Panel/Body/Bonus/NotEnough");
    // The countdown began just under five minutes, so 301 seconds away ends this visit. The visits
    // after it are given 601, 901 and 1201 seconds.
    Play(
        "tap CustomerPopup/Panel/Body/Buttons/StartButton\nwait 0.3\naway 301\nwait 1.2\ntap "
        "CustomerPopup/Panel/Body/Buttons/GetButton\nwait 0.3");
    EXPECT_EQ(Currency(3), gems - 3);
    const int stars = Currency(4);
    // Two stars are added and one is spent, which leaves one more than before.
    UserManager::Instance->AddCurrency(4, "2");
    Play(
        "tap CustomerPopup/Panel/Body/Buttons/StartButton\nwait 0.3\naway 601\nwait 1.2\nexpect "
        "CustomerPopup/Panel/Body/Reward/Double");
    Play("tap CustomerPopup/Panel/Body/Buttons/GetButton\nwait 0.3");
    EXPECT_EQ(Currency(3), gems - 1) << "two gems for a star rather than one";
    EXPECT_EQ(Currency(4), stars + 1);
    // Two plain rewards of 3 make 6, and the doubled one adds another 6, so the bonus doubles
    // experience as well as gems.
    EXPECT_EQ(Clementine().Entry().exp, 12);

    // A ticket triples it, and takes one of the day's five; with none left the buttons stand grey.
    GameDatabase::Instance->TVHouseSettings().ChargeTicket(1);
    Play(
        "tap CustomerPopup/Panel/Body/Buttons/StartButton\nwait 0.3\naway 901\nwait 1.2\nexpect-no "
        "CustomerPopup/Panel/Body/Buttons/AdButton");
    Play("tap CustomerPopup/Panel/Body/Buttons/TicketButton\nwait 0.3");
    EXPECT_EQ(Currency(3), gems - 1 + 3);
    EXPECT_EQ(GameDatabase::Instance->CustomerSettings().RemainAdCount(), 4);
    // The ticket used one of five, and these four use up the rest.
    for (int i = 0; i < 4; ++i) UserManager::Instance->UseCustomerSettingAdCount();
    Play(
        "tap CustomerPopup/Panel/Body/Buttons/StartButton\nwait 0.3\naway 1201\nwait 1.2\nexpect "
        "CustomerPopup/Panel/Body/Buttons/AdButton");
    EXPECT_FALSE(Pressable("Buttons/AdButton"));
    Play("expect CustomerPopup/Panel/Body/Buttons/AdCount 0/5");
}

TEST_F(CustomerPopupTest, TheLastLevelReadsMaxAndTheLooksTurnTogether) {
    Boot();
    // From 0 this takes her straight to the 162 points at which the bar reads MAX.
    UserManager::Instance->EndCustomer(Clementine().ID, 162);
    Open();
    Play("expect CustomerPopup/Panel/Body/Level Lv.10\nexpect CustomerPopup/Panel/Body/Level/Bar MAX");
    Play(
        "tap CustomerPopup/Panel/Body/Buttons/StartButton\nwait 0.3\naway 4000\nwait 1.2\ntap "
        "CustomerPopup/Panel/Body/Buttons/GetButton\nwait 0.3");
    EXPECT_EQ(Clementine().Entry().exp, 162) << "no experience past the last level";

    // 162 - 150 leaves 12 points.
    UserManager::Instance->EndCustomer(Clementine().ID, -150);  // back to level 3, the first look
    Play("tap CustomerPopup/Panel/Body/Look/StepButton\nuntil CustomerStepPopup/Panel/Body/Steps\nwait 0.5");
    Play("expect CustomerStepPopup/Panel/Body/Steps Lv.4");
    Shot("customer-steps");
    const std::vector<Object*> rows = Stage::FindAll("CustomerStepPopup/Panel/Body/Steps/CustomerStep");
    // Has to hold before the rows are indexed.
    ASSERT_EQ(rows.size(), 3u);
    // Factor 0 is the look in its own colours, reached already; factor 1 is the fully grey one
    // that is still locked.
    EXPECT_EQ(rows[0]->Find("Figure")->Require<GreyOut>().factor, 0);
    EXPECT_EQ(rows[1]->Find("Figure")->Require<GreyOut>().factor, 1);
    const Image& reached = rows[0]->Find("Figure/Frame")->Require<Image>();
    const Image& lockedShadow = rows[1]->Find("Figure/Shadow")->Require<Image>();
    // Remembered before the first turn, so that each turn can be compared with it.
    const Sprite* shadow = lockedShadow.GetSprite();
    // Right, up, left, down, and back to standing, which faces down.
    for (const char* way : {"right", "up", "left", "down", "down"}) {
        // The wait is short so that the frame is read soon after the turn. The sprite's name must
        // contain the direction, and the fifth tap expects "down" again.
        Play("tap CustomerStepPopup/Panel/Body/TurnButton\nwait 0.05");
        ASSERT_NE(reached.GetSprite(), nullptr);
        const std::string frame(reached.GetSprite()->Name());
        EXPECT_NE(frame.find(way), std::string::npos) << frame;
        EXPECT_EQ(lockedShadow.GetSprite(), shadow) << "a look not yet reached keeps its shadow";
    }
}

}  // namespace
