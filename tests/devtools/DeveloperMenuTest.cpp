/*
 * Launches the whole game with its dev setting on, drives its cheat popups with scripted taps and
 * checks what a picked option does to the player's data and to the current scene. SetUp brings
 * each test to the town with Fold already tapped, Open taps a cheat and hands back the popup's
 * dropdown, and an option is picked either by tapping its row or by setting the value directly. An
 * item is granted on the spot, while removing a block or a district leaves the town, so those two
 * tests wait to get out of it before they wait to be back.
 */
#include "GameBuilder/areas/GameOpenArea.h"
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/user/UserManager.h"
#include "core/scenes/Statics.h"
#include "engine/canvas/Dropdown.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "support/GameTest.h"

namespace {

// The developer popups, opened from the cheat panel of a game started with --dev.
class DeveloperMenuTest : public GameTest {
protected:
    // The dev setting has to be in place before Launch, which starts the game from these options.
    void SetUp() override {
        options.launch.settings.dev = true;
        Launch();
        ToTown();
        Play("tap Fold\nwait 0.1");
    }
    // Polls for at most 400 waits of 0.1, about 40 seconds of play. A failed ASSERT here returns
    // from this helper only, so the calling test still runs its next line.
    void ToTown() {
        for (int i = 0; i < 400 && Scenes::Current() != SceneNames::town; ++i) Play("wait 0.1");
        ASSERT_EQ(Scenes::Current(), SceneNames::town);
        Play("wait 0.2");
    }
    // Opens a developer popup from its cheat and returns its dropdown.
    Dropdown& Open(int cheat) {
        Play(fmt::format("tap CheatPanel/Cheats/Cheat{}\nwait 0.5", cheat));
        return Stage::FindAll("Panel/Body/Choice")[0]->Require<Dropdown>();
    }
    void Choose(int option) {
        Play("tap Choice\nwait 0.3");
        Play(fmt::format("tap \"Choice/Overlay/List/Viewport/Rows/Row {}\"\nwait 0.3", option));
    }
};

TEST_F(DeveloperMenuTest, TheAddItemDropdownListsItsTableAfterSelectAndGrantsWithoutAReload) {
    Dropdown& dropdown = Open(7);
    ASSERT_GE(dropdown.Options().size(), 2u);
    EXPECT_EQ(dropdown.Options()[0], "선택");
    EXPECT_EQ(dropdown.Options()[1], "Coins : 1000000");

    // Amounts are kept as text, so the old one is copied first and turned into a number to work
    // out the expected sum.
    const std::string coins = UserManager::Instance->GetCurrency(1).amount;
    Choose(1);
    EXPECT_EQ(UserManager::Instance->GetCurrency(1).amount, std::to_string(std::stoll(coins) + 1000000));
    dropdown.SetValue(0);
    EXPECT_EQ(UserManager::Instance->GetCurrency(1).amount, std::to_string(std::stoll(coins) + 1000000))
        << "the select option does nothing";
    Play("wait 1");
    EXPECT_EQ(Scenes::Current(), SceneNames::town) << "no scene is loaded";
}

TEST_F(DeveloperMenuTest, RemovingABlockKeepsItsLevelAndStartsAgainFromTheLogo) {
    const GameBlock& salon = GameDatabase::Instance->Blocks().Get(2);
    UserManager::Instance->TestBlockBuild(salon.ID);
    // The level is written straight into the player's record, so that the last check has a 7 to
    // find again after the restart.
    for (const auto& block : UserManager::Instance->sl.blocks) {
        if (block->blockId == salon.ID) block->level = 7;
    }
    Dropdown& dropdown = Open(3);
    EXPECT_EQ(dropdown.Options().size(), GameDatabase::Instance->Blocks().size() + 1);
    EXPECT_EQ(dropdown.Options()[2], "Cosy salon");
    dropdown.SetValue(2);
    // Waits until the town is left. ToTown stops as soon as the current scene is the town, so
    // called too early it would return before the restart had begun.
    for (int i = 0; i < 100 && Scenes::Current() == SceneNames::town; ++i) Play("wait 0.1");
    EXPECT_NE(Scenes::Current(), SceneNames::town) << "the game starts again";
    ToTown();
    EXPECT_EQ(UserManager::Instance->GetBlock(salon.ID).amount, 0);
    EXPECT_EQ(UserManager::Instance->GetBlock(salon.ID).level, 7);
}

TEST_F(DeveloperMenuTest, RemovingADistrictLocksItAgain) {
    GameOpenArea& orchard = GameDatabase::Instance->OpenAreas().Get(1);
    orchard.Unlock();
    ASSERT_TRUE(orchard.HasEntry());
    Open(6).SetValue(1);
    for (int i = 0; i < 100 && Scenes::Current() == SceneNames::town; ++i) Play("wait 0.1");
    ToTown();
    EXPECT_FALSE(GameDatabase::Instance->OpenAreas().Get(1).HasEntry());
}

}  // namespace
