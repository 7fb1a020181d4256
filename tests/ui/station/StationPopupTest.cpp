#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/scene/Stage.h"
#include "support/GameTest.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/PopupType.h"

namespace {

class StationPopupTest : public GameTest {
protected:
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
    if (const char* shots = std::getenv("TUFTWICK_SHOTS")) Play(std::string("shot ") + shots + "/station-1.png");
    Play("tap StationPopup/Panel/Body/Buttons/SendButton\nwait 1");
    Play("expect StationPopup/Panel/Body/Progress/Bar/Time \"00:09:5\"\nexpect-no StationPopup/Panel/Body/Runs");
    Play("away 600\nwait 1");
    Play("expect StationPopup/Panel/Body/Buttons/GetButton\nexpect StationPopup/Panel/Body/Buttons/AdButton");
    if (const char* shots = std::getenv("TUFTWICK_SHOTS")) Play(std::string("shot ") + shots + "/station-2.png");
    const int carrots = Resource(21);
    Play("tap StationPopup/Panel/Body/Buttons/GetButton\nwait 1");
    EXPECT_EQ(Resource(21), carrots + 2);
    EXPECT_EQ(UserManager::Instance->GetStation().state, StationEntry::idle);
    Play("expect StationPopup/Panel/Body/Buttons/SendButton");
    EXPECT_EQ(Stage::FindAll("Traffic/Trip/CarRoot/bus").size(), 1u) << "the bus comes back into the town";

    // The kitchen, through the popup's own tab: a carrot and milk make carrot soup.
    Play("tap StationPopup/Panel/Body/Tabs/RecipeTab\nuntil RecipePopup/Panel/Body/Pot/MixButton\nwait 0.5");
    Play("tap RecipePopup/Panel/Body/Pantry/Items/Ingredient\nwait 0.2");
    Play("tap RecipePopup/Panel/Body/Kinds/TopOff\nwait 0.2");
    Play("tap 523 345\nwait 0.6");  // the milk, third of the toppings
    Play("expect RecipePopup/Panel/Body/Pot/Dish/Amount \"25\"");
    if (const char* shots = std::getenv("TUFTWICK_SHOTS")) Play(std::string("shot ") + shots + "/recipe-1.png");
    const int milk = Resource(27);
    const int carrotsBefore = Resource(21);
    Play("tap RecipePopup/Panel/Body/Pot/MixButton\nwait 0.5");
    EXPECT_EQ(Resource(27), milk - 1);
    EXPECT_EQ(Resource(21), carrotsBefore - 1);
}

}  // namespace
