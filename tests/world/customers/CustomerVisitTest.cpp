#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/customers/GameCustomer.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/user/UserManager.h"
#include "core/events/UnlockAlertEvents.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteSet.h"
#include "engine/scene/Stage.h"
#include "support/GameTest.h"
#include "world/npc/NPCRoot.h"

namespace {

// Clementine, the curl salon's customer, and the walkers who wear her looks.
class CustomerVisitTest : public GameTest {
protected:
    static GameCustomer& Clementine() { return *GameDatabase::Instance->Blocks().Get(2).Customer; }

    // The midgame town has served its customers; she starts afresh, as one who has never come.
    void LaunchMidgame() {
        Launch("midgame");
        Play("town");
        UserManager::Instance->EndCustomer(Clementine().ID, -Clementine().Entry().exp);
        // The town was built while she was away, and her walks would go on: build it again with her at home.
        Restart();
        Play("town");
    }

    static std::vector<NPCRoot*> Walkers() {
        std::vector<NPCRoot*> found;
        for (Object* object : Stage::FindAll("WorldNPC/NPC")) {
            auto* root = object->Get<NPCRoot>();
            if (root && root->Npc() == Clementine().WorldNPC) found.push_back(root);
        }
        return found;
    }

    // Seconds until a walker of hers is in the town, up to a limit; -1 if none came.
    double UntilWalker(double limit) {
        for (double waited = 0; waited <= limit; waited += 0.5) {
            if (!Walkers().empty()) return waited;
            Play("wait 0.5");
        }
        return -1;
    }
};

TEST_F(CustomerVisitTest, AVisitSendsWalkersUntilItIsCollectedAndTheNextStartsSlowly) {
    LaunchMidgame();
    Play("town");
    Clementine().StartCustomer();
    const double first = UntilWalker(11);
    EXPECT_GE(first, 2.5);
    EXPECT_LE(first, 10.5);
    double walking = 0;  // she walks to the salon and back, and is gone
    for (; !Walkers().empty() && walking < 40; walking += 0.5) Play("wait 0.5");
    ASSERT_TRUE(Walkers().empty());
    const double second = UntilWalker(51);
    EXPECT_GE(walking + second, 29.5) << "the later walks come every 30 to 50 seconds";

    Play("away 400\nwait 0.5");
    ASSERT_TRUE(Clementine().ReadyToReward());
    Play("expect CustomerMark/Bubble");
    Clementine().GetReward({});
    Play("wait 0.5\nexpect-no CustomerMark/Bubble\nwait 40");
    EXPECT_EQ(UntilWalker(55), -1) << "collecting stops the walks at once";

    Clementine().StartCustomer();
    const double again = UntilWalker(51);
    EXPECT_GE(again, 29.5) << "only the first visit of a run starts with the short wait";
}

TEST_F(CustomerVisitTest, ARestartResumesARunningVisitAndAnEndedOneOnlyShowsItsMark) {
    LaunchMidgame();
    Play("town");
    Clementine().StartCustomer();
    Restart(60);
    Play("town");
    EXPECT_LE(UntilWalker(11), 10.5);

    Restart(600);
    Play("town\nexpect CustomerMark/Bubble");
    EXPECT_EQ(UntilWalker(55), -1) << "a visit that ended while the game was closed sends nobody";
    Play("tap CustomerMark/Bubble\nuntil CustomerPopup/Panel/Body/Buttons/GetButton");
}

TEST_F(CustomerVisitTest, TheWalkerWearsThePresentLook) {
    LaunchMidgame();
    Play("town");
    UserManager::Instance->EndCustomer(Clementine().ID, 27);  // level 4: the second look
    ASSERT_EQ(Clementine().Step(), 2);
    Clementine().StartCustomer();
    ASSERT_GE(UntilWalker(11), 0);
    const SpriteLibrary* look = Walkers().front()->Owner().GetInChildren<SpriteLibrary>(Inactive::Include);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->GetSpriteSet()->Path(), "Art/Sets/Customers/clementine-2");
}

TEST_F(CustomerVisitTest, ANewShopAnnouncesItsCustomerAndALoadedOneDoesNot) {
    struct Listener : Tracked {
        std::vector<std::string> banners;
    } listener;
    UnlockAlertEvents::OnUnlockAlert.Subscribe(
        &listener, [&](Sprite*, const std::string& text) { listener.banners.push_back(text); });
    Launch("fairground");
    Play("town");
    UserManager::Instance->AddCurrency(1, "100000000");
    GameDatabase::Instance->Blocks().Get(5).Buy();
    Play("until Crate-production 5\nwait 1\ntap Crate-production\nwait 10");
    EXPECT_THAT(listener.banners, testing::Contains("Velvet"));

    listener.banners.clear();
    Restart();
    Play("town\nwait 2");
    EXPECT_THAT(listener.banners, testing::Not(testing::Contains("Velvet")));
}

}  // namespace
