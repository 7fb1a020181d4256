/*
 * Plays the collection popup in a running game: the red dot that leads to it, the claim that pays
 * gems, and the box detail behind the reward. Taps go through play scripts, while the database and
 * the user manager tell whether the collection can be received and what was paid. Where a tap
 * would not reach the case, the tests call the row or the button directly.
 */
#include "GameBuilder/collections/GameCollection.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/scene/Object.h"
#include "support/GameTest.h"
#include "ui/collections/UIPopupCollection.h"
#include "ui/details/DetailPopups.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/UIPopupBehaviour.h"

namespace {

class CollectionPopupTest : public GameTest {
protected:
    std::string Gems() { return UserManager::Instance->GetCurrency(gems).amount; }
    const GameCollection& FirstStreet() { return GameDatabase::Instance->Collections().Get(1); }
    // Expects the town to be in view, as it taps the town's collection button and then waits for
    // the first row.
    void Open() { Play("tap CollectionButton\nuntil CollectionPopup/Panel/Body/List/Rows/CollectionRow\nwait 0.5"); }

    static constexpr int gems = 3;
};

// The first street asks for the wool mill, the curl salon, the yarn house and the bun bakery; its box holds 10 gems.
TEST_F(CollectionPopupTest, ADotLeadsToACompleteCollectionWhichPaysItsBoxOnce) {
    Launch();
    Play("town\nexpect-no CollectionButton/RedDot");
    Open();
    Play("expect Rows/CollectionRow \"First street\"\nexpect Rows/CollectionRow/BuyButton Claim");
    EXPECT_FALSE(FirstStreet().CanReceive());
    const std::string before = Gems();
    Play("tap Rows/CollectionRow/BuyButton\nwait 0.3");
    EXPECT_EQ(Gems(), before) << "an incomplete collection pays nothing";
    Play("key Escape\nwait 0.5");

    // Starts over from a save in which the street is complete, so the gems are read afresh below
    // instead of being compared with the first game's.
    Launch("feature-buildings");
    Play("town\nexpect CollectionButton/RedDot");
    Open();
    Play("expect CollectionPopup/Tabs/Tab/RedDot");
    ASSERT_TRUE(FirstStreet().CanReceive());
    const std::string start = Gems();
    Play("tap Rows/CollectionRow/BuyButton\nwait 1");
    EXPECT_EQ(std::stoi(Gems()), std::stoi(start) + 10);
    EXPECT_TRUE(FirstStreet().IsRewarded());
    Play("expect Rows/CollectionRow/BuyButton/Check\nexpect-no CollectionPopup/Tabs/Tab/RedDot");
    // The row's button now shows its check mark, so Buy is called on the row itself to prove that
    // a second claim pays nothing. Popups without such a row give null and are passed over.
    for (const auto& frame : PopupManager::Instance->Popups()) {
        if (auto* row = frame->Owner().GetInChildren<UIItemCollection>()) row->Buy();
    }
    EXPECT_EQ(std::stoi(Gems()), std::stoi(start) + 10) << "a claimed collection pays once";
    Play("key Escape\nwait 0.5\nexpect-no CollectionButton/RedDot");
}

TEST_F(CollectionPopupTest, TheRewardShowsWhatItsBoxHoldsAndARewardWithoutABoxShowsNothing) {
    Launch();
    Play("town");
    Open();
    Play(
        "tap Rows/CollectionRow/Reward\nuntil BoxDetailPopup\nwait 0.3\nkey Escape\nwait 0.5\nexpect-no "
        "BoxDetailPopup");
    // Takes the box away from the reward button. The same tap that opened the detail popup a
    // moment ago must now open nothing and leave the collection popup standing.
    for (const auto& frame : PopupManager::Instance->Popups()) {
        if (auto* button = frame->Owner().GetInChildren<UIButtonBoxDetail>()) button->Box(nullptr);
    }
    Play("tap Rows/CollectionRow/Reward\nwait 0.5\nexpect-no BoxDetailPopup\nexpect CollectionPopup");
}

}  // namespace
