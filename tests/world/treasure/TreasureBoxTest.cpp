/*
 * Checks the rules of treasure boxes against a booted game database: how often free and ad boxes
 * may be taken, what a draw grants, and what an opening or a new building sets off in events,
 * quests and banners. SetUp takes the settings object from the database and listens to its events.
 * Tests that care what is drawn put one-row tables into those settings, so that a random draw has
 * a known result. Settings and items are changed in place, through pointers and references.
 */
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/definitions/DefinitionsFixture.h"
#include "GameBuilder/items/GameBoxTable.h"
#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/quests/GameQuest.h"
#include "GameBuilder/quests/GameTask.h"
#include "core/events/GameEvents.h"
#include "core/events/UnlockAlertEvents.h"
#include "engine/scene/Object.h"
#include "world/blocks/BlockComponents.h"
#include "world/treasure/GameBuilderTreasureBoxSettings.h"

namespace {

using Box = GameBuilderTreasureBoxSettings;

class TreasureBoxTest : public DefinitionsFixture, public Tracked {
protected:
    void SetUp() override {
        // Boot has to come first, since the settings pointer is taken from the database.
        Boot();
        box = &Database().TreasureBoxSettings();
        // An opening is heard twice: here without an argument, and through GameEvents with the box
        // type.
        box->OnTreasureBoxOpend.Subscribe(this, [this] { ++opened; });
        GameEvents::OnTreasureBoxOpend.Subscribe(this, [this](int type) { types.push_back(type); });
    }
    static GameItem& Item(std::string_view name) {
        return Assets::Get<GameItem>("Database/Items/" + std::string(name));
    }
    // A table of one row: whatever is drawn from it is known.
    static void OneRow(GameBoxTable& table, std::string_view item, std::string amount) {
        table.RandomOnceDatas.push_back({.Item = &Item(item), .Amount = std::move(amount)});
    }

    Box* box = nullptr;
    int opened = 0;
    std::vector<int> types;
};

TEST_F(TreasureBoxTest, TheFreeBoxIsTakenOnceForTheWholeGame) {
    EXPECT_TRUE(box->IsFree());
    box->UseFree();
    EXPECT_FALSE(box->IsFree());
    // Both ways back are tried, the daily reset and a fresh Init, because the used flag lives in
    // the user's data.
    User().ResetDaily();
    box->Init();
    EXPECT_FALSE(box->IsFree()) << "the daily reset never returns it";
    EXPECT_TRUE(User().GetTreasureBox().useFree);
}

TEST_F(TreasureBoxTest, AdBoxesKeepToTheDaysAllowanceUntilTheDailyReset) {
    // An ASSERT, because the loop below is written for exactly three ads.
    ASSERT_EQ(box->AdCount, 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(box->UseAdCount());
    EXPECT_EQ(box->RemainAdCount(), 0);
    EXPECT_FALSE(box->HasAdCount());
    EXPECT_FALSE(box->UseAdCount()) << "the fourth of a day";
    // The refused fourth call must not be counted either: 3, not 4.
    EXPECT_EQ(User().GetTreasureBox().adCount, 3);
    User().ResetDaily();
    EXPECT_EQ(box->RemainAdCount(), 3);
}

TEST_F(TreasureBoxTest, EachKindDrawsFromItsTableAndGrantsAtOnce) {
    GameBoxTable free, ad, pay;
    OneRow(free, "gems", "20");
    OneRow(ad, "gems", "5");
    OneRow(pay, "stars", "1");
    box->FreeBoxTable = &free;
    box->AdBoxTable = &ad;
    box->PayBoxTable = &pay;
    struct Case {
        int type;
        std::size_t picks;
        std::string gems, stars;
    };
    // The balances run on from case to case: the free box's 20 brings the gems to 30, so 10 were
    // held before, and the ad box's 5 makes 35. The pay box draws its single row three times,
    // hence 3 stars. Type 7 belongs to no table: it draws nothing and changes no balance, yet
    // still raises both events.
    for (const Case& example : {Case{Box::Free, 1, "30", "0"}, Case{Box::Ad, 1, "35", "0"},
                                Case{Box::Pay, 3, "35", "3"}, Case{7, 0, "35", "3"}}) {
        SCOPED_TRACE(example.type);
        EXPECT_EQ(box->GetReward(example.type).size(), example.picks);
        EXPECT_EQ(Gems(), example.gems);
        EXPECT_EQ(User().GetCurrency(4).amount, example.stars);
    }
    EXPECT_EQ(opened, 4) << "once an opening, whatever it held";
    EXPECT_THAT(types, testing::ElementsAre(0, 1, 2, 7));
}

TEST_F(TreasureBoxTest, ADrawThatFindsNothingOpenIsLeftOut) {
    GameBoxTable locked;
    OneRow(locked, "berry", "5");
    // The only row now asks for a block this player has not built, so the draws yield nothing and
    // the result is empty, but the opening is still announced.
    Item("berry").UseResourceUnlockRequirement = true;
    Item("berry").ResourceUnlockRequirementBlock = &Database().Blocks().Get(11);
    box->PayBoxTable = &locked;
    EXPECT_TRUE(box->GetReward(Box::Pay).empty());
    EXPECT_EQ(opened, 1);
    // The item is reached by reference through Assets, so the flag is put back. The checks above
    // are EXPECTs, which do not leave the test when they fail, so this line still runs.
    Item("berry").UseResourceUnlockRequirement = false;
}

TEST_F(TreasureBoxTest, OpeningAnyBoxCountsForTheBoxQuests) {
    Object& counter = Spawn(R"({"extends": "Templates/Scenes/Town/Managers"})");
    const GameQuest* quest = nullptr;
    // Without a break, the last matching quest is the one measured.
    for (const GameQuest* candidate : Database().Quests()) {
        if (candidate->Task && candidate->Task->Type == TaskType::BankBox) quest = candidate;
    }
    ASSERT_NE(quest, nullptr) << "a shipped quest opens boxes";
    // Progress is compared with its earlier value, so the quest need not start at zero.
    const int before = quest->Progress();
    box->GetReward(Box::Ad);
    box->GetReward(Box::Pay);
    EXPECT_EQ(quest->Progress(), before + 2);
    counter.Destroy();
}

TEST_F(TreasureBoxTest, BuildingTheBankAnnouncesTheBoxButRebuildingTheTownDoesNot) {
    std::vector<std::string> banners;
    UnlockAlertEvents::OnUnlockAlert.Subscribe(this,
                                               [&](Sprite*, const std::string& text) { banners.push_back(text); });
    auto& feature =
        Spawn(R"({"TreasureBoxBehaviour": {"treasureBoxSettings": "Database/Settings/TreasureBox_SETTINGS"}})")
            .Require<TreasureBoxBehaviour>();
    // The second argument separates the cases: true, as when the town is rebuilt, stays silent. It
    // goes first, so that the single banner found at the end must come from the call with false.
    feature.Init(*box->RequirementBlock, true);
    EXPECT_THAT(banners, testing::IsEmpty());
    feature.Init(*box->RequirementBlock, false);
    EXPECT_THAT(banners, testing::ElementsAre("Treasure box"));
}

}  // namespace
