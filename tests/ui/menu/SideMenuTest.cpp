/*
 * Walks the side menu with scripted taps: a locked button refuses until its building is bought,
 * the unlocked ones lead to their popups, and Escape in the town asks before quitting. A popup
 * opened from the menu closes the menu, so the tests tap MenuButton again before they go on to the
 * next button.
 */
#include <fmt/core.h>

#include <algorithm>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/audio/Audio.h"
#include "engine/input/Refusal.h"
#include "engine/scene/Stage.h"
#include "support/GameTest.h"
#include "ui/popup/PopupManager.h"

namespace {

class SideMenuTest : public GameTest, public Tracked {
protected:
    // Needs a launched game. The closing wait gives the menu time to settle before a test taps or
    // reads its buttons.
    void Open() { Play("town\ntap MenuButton\nuntil MenuPopup/Panel/Body/Buttons\nwait 0.5"); }
};

TEST_F(SideMenuTest, ALockedButtonDoesNothingAndBuyingItsBuildingUnlocksItAtOnce) {
    Launch();
    Open();
    Play("expect BGMButton/Locked \"Needs Bandstand\"\nexpect-no BGMButton/Unlocked");
    // It refuses the press, once, with the "no" rather than the sound of a popup opening.
    int refusals = 0;
    Refusal::OnRefused.Subscribe(this, [&refusals] { ++refusals; });
    // Takes out what has sounded so far, so that the list read after the tap holds the sounds of
    // that tap alone.
    Audio::TakeSounded();
    Play("tap BGMButton\nwait 0.5\nexpect MenuPopup\nexpect-no BGMPopup");
    EXPECT_EQ(refusals, 1);
    std::vector<std::string> sounded;
    for (const Audio::Sounding& sound : Audio::TakeSounded()) sounded.push_back(sound.clip);
    EXPECT_THAT(sounded, testing::Not(testing::Contains("Audio/Effects/popup-open")));
    // The handler counts into a local variable, so it is dropped before that variable goes out of
    // scope.
    Refusal::OnRefused.UnsubscribeAll(this);

    // A block added while the menu shows, bought there or given as a reward would be, closes the menu before the town
    // builds it; once it stands, the menu opens with the button unlocked.
    GameBlock& bandstand = GameDatabase::Instance->Blocks().Get(17);
    // Grants the block's own price in its own currency, so that the purchase does not hang on what
    // the town starts with.
    UserManager::Instance->AddCurrency(bandstand.BlockCost.Currency->ID, bandstand.BlockCost.Amount);
    std::vector<bool> menuAtBuild;
    // Notes, at the moment the block is built, whether a MenuPopup is still active.
    GameBlock::OnBlockBuildLive.Subscribe(&bandstand, [&](GameBlock&) {
        menuAtBuild.push_back(std::ranges::any_of(Stage::FindAll("MenuPopup"), &Object::IsActive));
    });
    ASSERT_TRUE(UserManager::Instance->BuyBlock(bandstand.ID));
    GameBlock::OnBlockBuildLive.UnsubscribeAll(&bandstand);
    // One false means one build with the menu already closed; an empty list, a second build or a
    // true would fail. No frame is played after BuyBlock, so the event has to come from within
    // that call.
    EXPECT_EQ(menuAtBuild, std::vector{false});
    // The building arrives as a crate that has to be tapped before it stands, so the menu is
    // opened again only after that.
    Play("wait 0.2\nexpect-no MenuPopup\nuntil Crate-feature 10\nwait 1\ntap Crate-feature\nwait 1.5");
    Open();
    Play("expect BGMButton/Unlocked\nexpect-no BGMButton/Locked");

    // The menu closes before the music opens, so the back key leads to the town.
    Play("tap BGMButton\nuntil BGMPopup/Panel/Body/List/Rows\nexpect-no MenuPopup");
    Play("key Escape\nwait 0.5\nexpect-no BGMPopup\nexpect-no MenuPopup\nexpect HUDWorld/BuildButton");
}

TEST_F(SideMenuTest, CloudAndMailAreOpenFromTheStartAndEachUnlockedButtonOpensItsFeature) {
    Launch();
    Open();
    Play("tap CloudButton\nuntil CloudPopup\nexpect-no MenuPopup\nkey Escape\nwait 0.5");
    Play("tap MenuButton\nuntil MenuPopup/Panel/Body/Buttons\nwait 0.5");
    Play("tap MailButton\nuntil MailPopup\nexpect MailPopup \"Your mailbox is empty\"\nkey Escape\nwait 0.5");

    // The second launch starts from a town that has the feature buildings, where all ten buttons
    // must be unlocked.
    Launch("feature-buildings");
    Open();
    for (const char* name : {"BGMButton", "BankButton", "RecipeButton", "StationButton", "VIPButton", "BlessButton",
                             "ZandlerButton", "MonopolyButton", "CloudButton", "MailButton"}) {
        Play(std::string("expect ") + name + "/Unlocked");
    }
    // Both games have lives left, and the blessing can be started.
    Play("expect ZandlerButton/RedDot\nexpect MonopolyButton/RedDot\nexpect BlessButton/RedDot");
    // Closes the menu, since each round of the loop below opens it afresh.
    Play("key Escape\nwait 0.5");
    struct Opens {
        const char* button;
        const char* popup;
    };
    for (const Opens& opens : {Opens{"VIPButton", "TVHousePopup"}, Opens{"BankButton", "TreasureBoxPopup"},
                               Opens{"StationButton", "StationPopup"}, Opens{"RecipeButton", "RecipePopup"},
                               Opens{"ZandlerButton", "ZandlerPopup"}, Opens{"MonopolyButton", "MonopolyPopup"}}) {
        Play(fmt::format("tap MenuButton\nuntil MenuPopup/Panel/Body/Buttons\nwait 0.5\ntap {}\nwait 0.5",
                         opens.button));
        Play(fmt::format("expect-no MenuPopup\nexpect {}\nkey Escape\nwait 0.5", opens.popup));
    }
}

TEST_F(SideMenuTest, EscapeInTheTownAsksAndLeavingQuitsWithTheTownSaved) {
    Launch();
    Play("town\nkey Escape\nuntil ExitPopup/Panel/Body/YesButton\nexpect ExitPopup \"Leave Tuftwick for now?\"");
    Play("tap NoButton\nwait 0.5\nexpect-no ExitPopup\nexpect HUDWorld/BuildButton");
    UserManager::Instance->AddCurrency(1, "1234");
    // The total is read after the grant and compared whole later, so the check holds whatever the
    // town had before the 1234 was added.
    const std::string coins = UserManager::Instance->GetCurrency(1).amount;
    Play("key Escape\nuntil ExitPopup/Panel/Body/YesButton\ntap YesButton\nwait 0.5");
    EXPECT_TRUE(Game().HasQuit());
    // The restarted game goes on from what was saved, so finding the same total shows that leaving
    // saved the coins.
    Restart();
    Play("town");
    EXPECT_EQ(UserManager::Instance->GetCurrency(1).amount, coins);
}

}  // namespace
