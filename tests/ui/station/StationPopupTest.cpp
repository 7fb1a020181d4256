/*
 * Tests the station popup and the recipe popup on the same save, from sending a bus to cooking
 * with what it brings. The station tests work mostly through taps on the screen and move the clock
 * forward with the script's away step, then check resources, gems and the station's saved state.
 * The recipe tests open their popup once and then call its methods directly, so that single slot
 * changes can be checked without finding rows on screen. In both fixtures Boot must come first.
 */
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/station/GameStation.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/canvas/Button.h"
#include "engine/scene/Stage.h"
#include "support/GameTest.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/PopupType.h"
#include "ui/recipe/UIPopupRecipe.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"

namespace {

class StationPopupTest : public GameTest {
protected:
    // Stops in the town with no popup open, so a test can first put the station or the tickets
    // into the state the popup should open on.
    void Boot() {
        Launch("traffic");
        Play("town");
    }
    static int Resource(int id) { return UserManager::Instance->GetResource(id).amount; }
};

TEST_F(StationPopupTest, ARunIsSentWatchedCollectedAndItsRecipesCooked) {
    Boot();
    PopupManager::Instance->Show(PopupType::Station);
    Play("until StationPopup/Panel/Body/Buttons/SendButton\nwait 0.5");
    Play(
        "expect StationPopup/Panel/Body/Runs/StationRow \"Meadow run\"\nexpect StationPopup/Panel/Body/Runs "
        "\"00:10:00\"");
    // Pictures are taken only when the variable names a folder; the checks do not depend on them.
    if (const char* shots = std::getenv("TUFTWICK_SHOTS")) Play(std::string("shot ") + shots + "/station-1.png");
    Play("tap StationPopup/Panel/Body/Buttons/SendButton\nwait 1");
    // The text stops before the last digit. About a second after sending, the clock reads
    // somewhere in 00:09:50 to 00:09:59, and the exact second does not matter.
    Play("expect StationPopup/Panel/Body/Progress/Bar/Time \"00:09:5\"\nexpect-no StationPopup/Panel/Body/Runs");
    // 600 seconds are the run's full ten minutes, so it is over on return.
    Play("away 600\nwait 1");
    Play("expect StationPopup/Panel/Body/Buttons/GetButton\nexpect StationPopup/Panel/Body/Buttons/AdButton");
    if (const char* shots = std::getenv("TUFTWICK_SHOTS")) Play(std::string("shot ") + shots + "/station-2.png");
    const int carrots = Resource(21);
    Play("tap StationPopup/Panel/Body/Buttons/GetButton\nwait 1");
    EXPECT_EQ(Resource(21), carrots + 2);
    EXPECT_EQ(UserManager::Instance->GetStation().state, StationEntry::idle);
    Play("expect StationPopup/Panel/Body/Buttons/SendButton");
    // Exactly one bus: it has to come back, and must not be there twice.
    EXPECT_EQ(Stage::FindAll("Traffic/Trip/CarRoot/bus").size(), 1u) << "the bus comes back into the town";

    // The kitchen, through the popup's own tab: a carrot and milk make carrot soup.
    Play("tap StationPopup/Panel/Body/Tabs/RecipeTab\nuntil RecipePopup/Panel/Body/Pot/MixButton\nwait 0.5");
    // The first row of the base list is the carrot. TopOff then changes the list to the toppings.
    Play("tap RecipePopup/Panel/Body/Pantry/Items/Ingredient\nwait 0.2");
    Play("tap RecipePopup/Panel/Body/Kinds/TopOff\nwait 0.2");
    // The rows share one name, so a position on the screen picks the third.
    Play("tap 523 345\nwait 0.6");  // the milk, third of the toppings
    Play("expect RecipePopup/Panel/Body/Pot/Dish/Amount \"25\"");
    if (const char* shots = std::getenv("TUFTWICK_SHOTS")) Play(std::string("shot ") + shots + "/recipe-1.png");
    // The stocks are read after both slots are filled, so the differences below measure what
    // mixing alone spends.
    const int milk = Resource(27);
    const int carrotsBefore = Resource(21);
    Play("tap RecipePopup/Panel/Body/Pot/MixButton\nwait 0.5");
    EXPECT_EQ(Resource(27), milk - 1);
    EXPECT_EQ(Resource(21), carrotsBefore - 1);
}

TEST_F(StationPopupTest, ACompletedRunOpensOnItsBusAndATicketTakesItDoubled) {
    Boot();
    GameDatabase::Instance->Stations().Get(1).StartStation();
    // One second past the ten minutes, with no popup open, so the run ends unwatched.
    Play("away 601\nwait 0.5");
    ASSERT_EQ(UserManager::Instance->GetStation().state, StationEntry::completed);
    // The ticket is charged before the popup is shown, so it opens with the ticket button in place
    // of the ad button.
    GameDatabase::Instance->TVHouseSettings().ChargeTicket(1);
    PopupManager::Instance->Show(PopupType::Station);
    Play("until StationPopup/Panel/Body/Buttons/TicketButton\nwait 0.5");
    Play("expect StationPopup/Panel/Body/Bus\nexpect-no StationPopup/Panel/Body/Runs");
    Play("expect-no StationPopup/Panel/Body/Progress\nexpect-no StationPopup/Panel/Body/Buttons/AdButton");
    const int gems = std::stoi(UserManager::Instance->GetCurrency(3).amount);
    Play("tap StationPopup/Panel/Body/Buttons/TicketButton\nwait 0.5");
    // The run's two gems are paid twice, 2 x 2 = 4, and the ticket is used up in the same tap.
    EXPECT_EQ(std::stoi(UserManager::Instance->GetCurrency(3).amount), gems + 4) << "two gems, doubled";
    EXPECT_FALSE(GameDatabase::Instance->TVHouseSettings().HasTicket());
    Play("expect StationPopup/Panel/Body/Runs\nexpect StationPopup/Panel/Body/Buttons/SendButton");
}

}  // namespace

namespace {

class RecipePopupTest : public GameTest {
protected:
    void Boot() {
        Launch("traffic");
        Play("town");
        PopupManager::Instance->Show(PopupType::Recipe);
        Play("until RecipePopup/Panel/Body/Pot/MixButton");
        // Both pointers are null until Boot has run, and are taken once the mix button is on
        // screen.
        recipe = Stage::FindComponent<UIPopupRecipe>();
        mix = &Stage::FindAll("RecipePopup/Panel/Body/Pot/MixButton").front()->Require<Button>();
    }
    static int Resource(int id) { return UserManager::Instance->GetResource(id).amount; }
    // Rows that were let go are gone at the end of the frame.
    static std::size_t Rows() { return Stage::FindAll("Pantry/Items/Ingredient").size(); }
    static std::string Hearts() { return UserManager::Instance->GetCurrency(2).amount; }

    UIPopupRecipe* recipe = nullptr;
    Button* mix = nullptr;
};

TEST_F(RecipePopupTest, BothSlotsAreNeededATapTakesOutAndATabSwitchKeepsTheOtherSlot) {
    Boot();
    recipe->AddSlot(27);  // milk, a topping
    EXPECT_FALSE(mix->IsInteractable());
    // Changes the list to the bases. The milk must stay in its slot although its list is no longer
    // shown.
    recipe->BodyTab();
    EXPECT_EQ(recipe->TopId(), 27);
    recipe->AddSlot(21);  // a carrot
    EXPECT_TRUE(mix->IsInteractable());
    // Adding the ingredient that is already in the slot takes it out again, and -1 stands for the
    // empty slot.
    recipe->AddSlot(21);
    EXPECT_EQ(recipe->BodyId(), -1);
    EXPECT_FALSE(mix->IsInteractable());
}

TEST_F(RecipePopupTest, APairWithoutARecipeStillCooksAndSpendsBoth) {
    Boot();
    const std::string hearts = Hearts();
    recipe->AddSlot(21);
    recipe->AddSlot(24);  // carrot and berry make nothing
    recipe->Mix();
    // Mixing spends one of each, so the save's three carrots become two and its single berry
    // becomes none.
    EXPECT_EQ(Resource(21), 2);
    EXPECT_EQ(Resource(24), 0);
    EXPECT_NE(Hearts(), hearts) << "burnt toast pays a few hearts";
    recipe->TopTab();
    // The rows of the old list leave at the end of the frame, so counting at once would include
    // them.
    Play("wait 0.1");
    EXPECT_EQ(Rows(), 2u) << "the last berry is gone from the list: honey and milk are left";
}

TEST_F(RecipePopupTest, ASavedIngredientTheContentLacksIsNotListedAndStaysSaved) {
    Boot();
    UserManager::Instance->AddResource(99, 4);
    // Builds the list again, now that the user data holds an ID the content has no item for.
    recipe->Init();
    Play("wait 0.1");
    EXPECT_EQ(Rows(), 1u) << "the carrot alone among the bases";
    UserManager::Instance->SaveData();
    // Skipping the row must not drop the entry: the four are still held after saving, ready for
    // content that knows them.
    EXPECT_EQ(UserManager::Instance->GetResource(99).amount, 4);
}

}  // namespace
