/*
 * Opens the developer's cheat panel in the town and checks what its buttons and the cheats without
 * a button do to the game. The developer flag has to be set before the launch, as it decides
 * whether the panel exists. Tests press rows by position or call TestManager directly, and then
 * compare the labels, the saved progress and the database entries. Some cheats restart the game,
 * after which the test has to find its way back to the town.
 */
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/rooms/GameRoom.h"
#include "GameBuilder/rooms/GameRoomDecoration.h"
#include "GameBuilder/rooms/GameRoomTheme.h"
#include "GameBuilder/stats/GameStat.h"
#include "GameBuilder/user/UserManager.h"
#include "core/scenes/Statics.h"
#include "devtools/cheats/TestManager.h"
#include "engine/base/Time.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "support/GameTest.h"
#include "world/cars/WorldCar.h"
#include "world/daynight/Light.h"

namespace {

class CheatPanelTest : public GameTest {
protected:
    void Town(bool dev) {
        options.launch.settings.dev = dev;
        Launch();
        ToTown();
    }
    // Serves the first launch and the restarts that some cheats cause. It waits at most 400 * 0.1
    // = 40 seconds and returns quickly when the town is already current, so a caller that expects
    // a restart must first let the town go.
    void ToTown() {
        for (int i = 0; i < 400 && Scenes::Current() != SceneNames::town; ++i) Play("wait 0.1");
        ASSERT_EQ(Scenes::Current(), SceneNames::town);
        Play("wait 0.2");
    }
    // Lists the texts of the visible rows in their order on the panel; hidden ones are skipped.
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (Object* row : Stage::FindAll("CheatPanel/Cheats")[0]->Children())
            if (row->IsActiveSelf()) labels.push_back(row->GetInChildren<Text>()->GetText());
        return labels;
    }
    std::string Label(int row) { return Labels().at(row); }
    // Rows count from 0 as in Labels, but the buttons' names count from 1, so Tap(7) presses
    // Cheat8. The panel must be unfolded first.
    void Tap(int row) { Play(fmt::format("tap CheatPanel/Cheats/Cheat{}\nwait 0.1", 1 + row)); }
};

TEST_F(CheatPanelTest, WithoutTheDeveloperFlagThereIsNoPanel) {
    Town(false);
    EXPECT_TRUE(Stage::FindAll("CheatPanel").empty());
    EXPECT_FALSE(TestManager::Instance);
}

TEST_F(CheatPanelTest, OneButtonUnfoldsTheCheatsWhichSpeedUpTimeAndShowTheStats) {
    Town(true);
    EXPECT_FALSE(Stage::FindAll("CheatPanel/Cheats")[0]->IsActive()) << "folded at first";
    Play("tap Fold\nwait 0.1");
    // This order is what the row numbers in the other tests rest on: 3 builds all blocks, 7 adds
    // gold and 8 resets the tutorials.
    EXPECT_THAT(Labels(),
                testing::ElementsAre("1배속", "스텟 정보 펼치기", "블록 제거", "모든 블록 건설", "캐릭터 제거",
                                     "오픈 지역 제거", "아이템 추가", "골드 1000z 추가", "튜토리얼 초기화"));

    const struct {
        float scale;
        const char* label;
    } steps[] = {{1.2f, "1.2배속"}, {1.5f, "1.5배속"}, {2, "2배속"}, {5, "5배속"}, {1, "1배속"}};
    // Goes once round the speeds. The last step returns to 1, so the waits that follow run at
    // normal speed again.
    for (const auto& step : steps) {
        TestManager::Instance->SpeedUp();
        EXPECT_FLOAT_EQ(Time::Scale(), step.scale);
        EXPECT_EQ(Label(0), step.label);
    }

    Tap(1);
    EXPECT_TRUE(Stage::FindAll("CheatPanel/Stats")[0]->IsActive());
    EXPECT_EQ(Label(1), "스텟 정보 접기");
    const std::vector<Object*> rows = Stage::FindAll("CheatPanel/Stats/Viewport/Rows/StatRow");
    // The rows are compared with the database, not with a fixed number, so adding a stat to the
    // content does not break the test.
    ASSERT_EQ(rows.size(), GameDatabase::Instance->Stats().size()) << "a row for each stat";
    const GameStat& first = **GameDatabase::Instance->Stats().begin();
    // Reads a part of the first row, which belongs to the first stat of the database.
    const auto text = [&](const char* part) {
        return Stage::FindAll(fmt::format("Stats/Viewport/Rows/StatRow/{}", part))[0]->Require<Text>().GetText();
    };
    EXPECT_EQ(text("Name"), first.Name()) << "named by its file, as its content gives it no name";
    EXPECT_EQ(text("Value"), first.PrintTotalValue());
    Tap(1);
    EXPECT_FALSE(Stage::FindAll("CheatPanel/Stats")[0]->IsActive());
    EXPECT_EQ(Label(1), "스텟 정보 펼치기");
    Play("tap Fold\nwait 0.1");
    EXPECT_FALSE(Stage::FindAll("CheatPanel/Cheats")[0]->IsActive());
}

TEST_F(CheatPanelTest, GrantsGoToTheSavedProgress) {
    Town(true);
    UserManager& user = *UserManager::Instance;
    // Amounts are decimal text, since they grow beyond what the built-in integers hold.
    const std::string gold = user.GetCurrency(1).amount;
    Play("tap Fold\nwait 0.1");
    Tap(7);
    // At three digits a letter, z is 10^78, so 1000z is 10^81, a one with 81 zeros: 82 digits. The
    // gold owned before is too small to change that length.
    EXPECT_EQ(user.GetCurrency(1).amount.size(), 82u) << gold;
    // These two have no button on the panel and are called directly. They pay into currencies 3
    // and 4.
    TestManager::Instance->AddJewel();
    TestManager::Instance->AddStar();
    EXPECT_NE(user.GetCurrency(3).amount, "0");
    EXPECT_NE(user.GetCurrency(4).amount, "0");

    const int lives = user.s.zandler.life;
    for (int i = 0; i < 10; ++i) TestManager::Instance->AddZLHammer();
    // Ten calls give exactly ten lives, with none lost to an upper limit.
    EXPECT_EQ(user.s.zandler.life, lives + 10) << "past any cap";

    // Completed first, so that the reset has something to clear.
    user.CompleteTutorial(1);
    Tap(8);
    EXPECT_FALSE(user.IsTutorialCleared(1));
}

TEST_F(CheatPanelTest, BuildingEverythingRestartsThroughTheLogo) {
    Town(true);
    Play("tap Fold\nwait 0.1");
    Tap(3);
    // Gives the restart time to leave the town; otherwise ToTown would find the old one still
    // current and return too early.
    Play("wait 0.1");
    ToTown();
    // Read through Instance after the restart, so the amounts come from the game as it was started
    // anew.
    for (const GameBlock* block : GameDatabase::Instance->Blocks())
        EXPECT_EQ(UserManager::Instance->GetBlock(block->ID).amount, 1) << block->entryName;
    // Every building pays a round, the last ones more than 32 bits of hundredths a level.
    Play("wait 12");

    // Removing them all keeps those owned from the start.
    TestManager::Instance->RemoveAllBlock();
    Play("wait 0.1");
    ToTown();
    // A block is owned exactly when its content says the player starts with it.
    for (const GameBlock* block : GameDatabase::Instance->Blocks())
        EXPECT_EQ(block->HasEntry(), block->StartHave) << block->entryName;
}

TEST_F(CheatPanelTest, TheCheatsWithoutButtonsTurnTheLightSendACarAndFurnishTheRooms) {
    Town(true);
    // The test does not assume a time of day; it only asks that the light is no longer as it was.
    const bool night = LightManager::Instance->IsOn();
    TestManager::Instance->ToggleTime();
    EXPECT_NE(LightManager::Instance->IsOn(), night);

    // Searches the whole stage from its roots, so it does not matter under which object a new car
    // is placed.
    const auto cars = [] {
        std::size_t count = 0;
        for (const Object* root : Stage::Roots()) count += root->GetAllInChildren<WorldCar>().size();
        return count;
    };
    const std::size_t before = cars();
    TestManager::Instance->AddCarDrop();
    Play("wait 0.1");
    // Only 0.1 seconds lie between the two counts, so the one additional car is the cheat's.
    EXPECT_EQ(cars(), before + 1);

    TestManager::Instance->AddRoom();
    // Walks from rooms through their themes to the decorations. A decoration must be both owned
    // and equipped, and equipped in the theme under which the content lists it.
    for (const GameRoom* room : GameDatabase::Instance->Rooms()) {
        for (const GameRoom::RoomThemeData& row : room->RoomThemes) {
            EXPECT_TRUE(row.RoomTheme->HasEntry()) << row.RoomTheme->entryName;
            for (const GameRoomTheme::RoomDecorationData& decoration : row.RoomTheme->RoomDecorations) {
                EXPECT_TRUE(decoration.RoomDecoration->HasEntry());
                EXPECT_TRUE(row.RoomTheme->IsEquippedDecoration(decoration.RoomDecoration->ID))
                    << "placed in the theme that lists it";
            }
        }
    }
}

}  // namespace
