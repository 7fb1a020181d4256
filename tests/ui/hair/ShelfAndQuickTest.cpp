/*
 * Tests the wig shelf, the quick upgrade button and the production speed-up in a running town.
 * Open launches the game and stores the user manager, which Coins and the tests then use. Make
 * produces wigs directly, while taps, holds and waits move them from flight to shelf to sale.
 * Several cases hide and show the HUDWorld object, because pieces of the display settle or refresh
 * their state when that happens.
 */
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/user/ListRecords.h"
#include "GameBuilder/user/UserManager.h"
#include "core/numbers/PrintBigInteger.h"
#include "core/scenes/Statics.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "support/GameTest.h"
#include "ui/hair/UIItemHairProduce.h"
#include "world/hair/GameBuilderHairSettings.h"
#include "world/hair/HairManager.h"

namespace {

class ShelfAndQuickTest : public GameTest {
protected:
    void Open() {
        Launch();
        // Waits at most 300 steps of 0.1 s, about 30 s, for the town.
        for (int i = 0; i < 300 && Scenes::Current() != SceneNames::town; ++i) Play("wait 0.1");
        ASSERT_EQ(Scenes::Current(), SceneNames::town);
        Play("town");
        users = UserManager::Instance;
    }
    // Sums over all blocks, so it does not matter which one the button upgrades. A block without
    // an entry counts as 0, and its entry is not touched.
    int Levels() const {
        int sum = 0;
        for (const GameBlock* block : GameDatabase::Instance->Blocks())
            sum += block->HasEntry() ? block->Entry().level : 0;
        return sum;
    }
    // Inactive items are left out, so the size is the number of wigs now on the shelf. The list is
    // built anew on each call.
    std::vector<UIItemHairProduce*> Shelf() const {
        std::vector<UIItemHairProduce*> items;
        for (Object* item : Stage::FindAll("HUDWorld/Stand/Shelf/ShelfItem")) {
            if (item->IsActive()) items.push_back(&item->Require<UIItemHairProduce>());
        }
        return items;
    }
    std::string Coins() const { return users->GetCurrency(1).amount; }
    // Produces the same hair each time, so the wigs can be expected to fetch the same price.
    void Make(int count) {
        GameHair& hair = GameDatabase::Instance->Hairs().Get(1);
        for (int i = 0; i < count; ++i) HairManager::Instance->Produce(hair, Vec3(0));
    }

    UserManager* users = nullptr;
};

TEST_F(ShelfAndQuickTest, ATapUpgradesOnceAndAHoldFasterAfterFive) {
    Open();
    // Plenty of coins, so that only the timing of the press limits the number of upgrades.
    users->AddCurrency(1, "1000000");
    Play("wait 0.2");
    int before = Levels();
    Play("tap QuickLevelUp/Button\nwait 0.2");
    EXPECT_EQ(Levels(), before + 1);

    // Held for 1.2 s: one upgrade at 1.0 s, and none as the finger lifts.
    before = Levels();
    // 1.2 s ends well between the first step at 1.0 s and the next at 1.5 s, so the count does not
    // hang on a single frame.
    Play("hold QuickLevelUp/Button 1.2\nwait 0.2");
    EXPECT_EQ(Levels(), before + 1);

    // Held for 3.35 s: at 1.0, 1.5, 2.0, 2.5, 3.0, 3.1, 3.2 and 3.3 s.
    before = Levels();
    // Five steps half a second apart and three a tenth apart make 8. The hold ends midway between
    // 3.3 and 3.4 s.
    Play("hold QuickLevelUp/Button 3.35\nwait 0.2");
    EXPECT_EQ(Levels(), before + 8);
}

TEST_F(ShelfAndQuickTest, ALandedWigSellsInFullAndAFullShelfSellsItsOldestAtHalf) {
    Open();
    Make(1);
    ASSERT_EQ(Shelf().size(), 1u);
    // Still flying in: neither a tap nor a full shelf can sell it, and its price waits on the shelf for it.
    const Object& tag = *Shelf()[0]->Owner().Find("Tag");
    Play("wait 0.2");
    EXPECT_FALSE(Shelf()[0]->IsSaved());
    EXPECT_FALSE(tag.IsActive());
    Play("wait 1");
    ASSERT_TRUE(Shelf()[0]->IsSaved());
    EXPECT_TRUE(tag.IsActive());
    // The price is copied before the sale, since the record it comes from is gone from the list
    // afterwards.
    const std::string price = Shelf()[0]->Data().entry->sellPrice;
    const std::string coins = Coins();
    Play("tap ShelfItem\nwait 1");
    // Amounts are kept as strings, so they are added with PrintBigInteger instead of being turned
    // into an int.
    EXPECT_EQ(Coins(), PrintBigInteger::Add(coins, price));
    EXPECT_TRUE(Shelf().empty());
    EXPECT_TRUE(users->sl.hairProduces.empty());

    // Twelve wigs fill the shelf. They are given a second to land, because one still in flight
    // could not be sold to make room for the thirteenth.
    Make(12);
    Play("wait 1");
    const std::string full = Coins();
    Make(1);
    Play("wait 1");
    // One sale at half price, and the shelf still holds 12, so the new wig took the place of the
    // old one.
    EXPECT_EQ(Coins(), PrintBigInteger::Add(full, PrintBigInteger::Divide(price, "2")));
    EXPECT_EQ(Shelf().size(), 12u);
}

TEST_F(ShelfAndQuickTest, AWigHiddenInFlightLandsAndOneHiddenInItsSaleGoesBack) {
    Open();
    Make(1);
    UIItemHairProduce& wig = *Shelf()[0];
    Object& display = *Stage::FindAll("HUDWorld")[0];
    // Hidden straight after production, the wig is still in flight, yet it must count as landed at
    // once and not wait for an animation that has stopped.
    display.SetActive(false);
    EXPECT_TRUE(wig.IsSaved());
    display.SetActive(true);
    // 0.1 s after the tap the sale is still under way, so hiding the display now catches it
    // halfway.
    Play("wait 0.2\ntap ShelfItem\nwait 0.1");
    display.SetActive(false);
    EXPECT_TRUE(wig.IsSold());
    display.SetActive(true);
    Play("wait 0.2");
    EXPECT_TRUE(Shelf().empty());
}

TEST_F(ShelfAndQuickTest, TheSpeedUpIsLockedThenFreeOnceAndShowsItsTimeWhileItRuns) {
    Open();
    Play("expect SpeedUpButton/Lock\nexpect-no SpeedUpButton/Labels/Free");
    // The lock opens after both the building and the tutorial that the settings ask for. Hiding
    // and showing the display then makes the button read the new state.
    users->TestBlockBuild(2);
    users->CompleteTutorial(GameDatabase::Instance->HairSettings().RequirementTutorialId);
    Object& display = *Stage::FindAll("HUDWorld")[0];
    display.SetActive(false);
    display.SetActive(true);
    Play("wait 0.2\nexpect-no SpeedUpButton/Lock\nexpect SpeedUpButton/Labels/Free");
    Play("tap SpeedUpButton\nwait 1.5\nexpect SpeedUpButton/Timer 04:5");
    const Image& arrow = Stage::FindAll("SpeedUpButton/Arrow")[0]->Require<Image>();
    EXPECT_EQ(arrow.GetSprite(), GameDatabase::Instance->HairSettings().HairProduceSpeedUpArrowOn);
    // Away and back, the button still shows that it runs.
    display.SetActive(false);
    display.SetActive(true);
    Play("wait 0.2\nexpect SpeedUpButton/Timer 04:5");
    EXPECT_EQ(arrow.GetSprite(), GameDatabase::Instance->HairSettings().HairProduceSpeedUpArrowOn);
    // The timer began just under five minutes, so 300 seconds run it out. What comes back is the
    // ad label, not the free one, as the free use is spent.
    Play("wait 300\nexpect-no SpeedUpButton/Timer\nexpect SpeedUpButton/Labels/Ad");
}

}  // namespace
