/*
 * Runs interface parts in the showcase scene against the real user data and blocks: a currency
 * counter, flying coins, a red dot for buildings and a level label. The tests change the data
 * through the user manager or raise a block's event, then read what the part shows, often with no
 * wait between, so these parts must react at once. The last test leaves the showcase and looks at
 * the counters during the intro, before the game's data is there.
 */
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"
#include "ui/reddots/RedDotBehaviour.h"
#include "ui/rooting/UIItemRootingBehaviour.h"

namespace {

// The interface over the real content and progress, in the showcase scene, which boots the game.
class ShowcaseTest : public GameTest {
protected:
    ShowcaseTest() { options.scene = "InterfaceShowcase"; }

    static std::string CoinText() { return Sight::Visible("CoinCounter/Amount")->Require<Text>().GetText(); }
};

TEST_F(ShowcaseTest, ACounterFollowsItsCurrencyAndCatchesUpAfterBeingHidden) {
    Launch();
    Play("wait 1\nexpect CoinCounter/Amount 100");
    UserManager::Instance->AddCurrency(1, "20");
    // No time passes between the change and the check, so the counter has to update during the
    // call itself.
    EXPECT_EQ(CoinText(), "120");

    Object& counter = *Sight::Visible("CoinCounter");
    counter.SetActive(false);
    // The counter is inactive while 70 is spent, so 120 would still be on display unless it reads
    // the balance again when shown: 120 less 70 is 50.
    UserManager::Instance->UseCurrency(1, "70");
    counter.SetActive(true);
    EXPECT_EQ(CoinText(), "50");
}

TEST_F(ShowcaseTest, CoinsFlyToTheirCounterAndEveryIconComesBack) {
    Launch();
    Play("wait 1\ntap FlyButton\nwait 0.1");
    const UIItemRootingBehaviour& flight = *Stage::FindComponent<UIItemRootingBehaviour>();
    EXPECT_EQ(flight.IconCount(), 8);
    // In flight the icons are children of the effect. Once they have landed none may be left
    // there, and a second flight must again count 8 and not 16.
    EXPECT_EQ(flight.Owner().GetAllInChildren<Image>().size(), 8u);
    Play("wait 1.5");
    EXPECT_TRUE(flight.Owner().GetAllInChildren<Image>().empty());

    // The icons are reused.
    Play("tap FlyButton\nwait 0.1");
    EXPECT_EQ(flight.IconCount(), 8);
}

TEST_F(ShowcaseTest, ABlockDotShowsWhileABuildingCanBeBoughtAndNotOtherwise) {
    Launch();
    Play("wait 1");
    Object& dot = Assets::Get<Template>("Templates/UI/RedDot").Instantiate(Sight::Visible("CoinCounter"));
    Play("wait 0.1");
    RedDotBehaviour& red = dot.Require<RedDotBehaviour>();
    // Only the first group of flags counts: this is a dot of the block list.
    red.Init(RedDotType::ProduceBlock | RedDotType::DailyMission);
    // The expected answer is worked out from the blocks themselves, since whether something can be
    // bought at the start depends on the content and the balance.
    const auto anyBuyable = [] {
        bool any = false;
        for (const GameBlock* block : GameDatabase::Instance->Blocks()) {
            any = any || (block->Type == BlockType::Produce && block->Buyable());
        }
        return any;
    };
    EXPECT_EQ(red.IsShown(), anyBuyable());

    UserManager::Instance->AddCurrency(1, "100000");
    EXPECT_TRUE(anyBuyable());
    EXPECT_TRUE(red.IsShown());
    // With the whole balance spent no building can be paid for, and the dot has to go out without
    // being initialised again.
    UserManager::Instance->UseCurrency(1, UserManager::Instance->GetCurrency(1).amount);
    EXPECT_FALSE(red.IsShown());

    // Hidden and shown again, it works its state out afresh.
    dot.SetActive(false);
    // These coins arrive while the dot is hidden, so it can only learn of them on being shown.
    UserManager::Instance->AddCurrency(1, "100000");
    dot.SetActive(true);
    EXPECT_TRUE(red.IsShown());
}

TEST_F(ShowcaseTest, TheLevelButtonFollowsItsOwnBlocksUpgrades) {
    Launch();
    Play("wait 2\ntap BlockMenuButton\nwait 0.5");
    // The reference is kept through the whole test, so each check reads the current text of the
    // same label.
    const Text& level = Sight::Visible("OverlayLevel/Label")->Require<Text>();
    EXPECT_EQ(level.GetText(), "Lv\n1");
    // The upgrade below must not fail for lack of coins.
    UserManager::Instance->AddCurrency(1, "100000000");
    // The salon is upgraded; its menu belongs to the showcase's own copy of it, which hears the news here.
    ASSERT_TRUE(GameDatabase::Instance->Blocks().Get(2).Upgrade());
    GameBlock& shown = Assets::Get<GameBlock>("Templates/UI/Showcase/Block");
    shown.OnBlockUpgraded.Raise(shown, 1, 2);
    EXPECT_EQ(level.GetText(), "Lv\n2");

    // Another block's upgrade leaves it alone.
    GameBlock& other = GameDatabase::Instance->Blocks().Get(1);
    // If the label listened to every block it would now read 8, so staying at 2 shows that it
    // follows its own block alone.
    other.OnBlockUpgraded.Raise(other, 7, 8);
    EXPECT_EQ(level.GetText(), "Lv\n2");
}

// This fixture keeps the default scene, so the launch goes through the intro, which the showcase
// fixture does not use.
class IntroDisplayTest : public GameTest {};

TEST_F(IntroDisplayTest, TheCountersOfTheIntroReadNothingBeforeTheBoot) {
    Launch();
    Play("until HUDIntro\nuntil CoinCounter");
    // The counter is already visible but must stay blank, since a number here would mean that it
    // had read a balance before the boot.
    EXPECT_EQ(Sight::Visible("CoinCounter/Amount")->Require<Text>().GetText(), "");
    EXPECT_EQ(Play("pref sl"), "null\n");
    // The boot must still go on to the build button, so the early look at the counters has not
    // held it up.
    Play("until MainCanvas/HUDWorld/BuildButton 60");
}

}  // namespace
