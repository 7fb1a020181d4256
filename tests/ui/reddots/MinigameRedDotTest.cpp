/*
 * Checks when the red dots of two minigames show, by changing the state they depend on step by
 * step: first the building, then the lives. Dot places a dot from its template in the showcase
 * scene and tells it which flags to watch, and UnownedBlock finds a building to act as the
 * requirement of both games. The requirements are set before the dots are initialised, so the dots
 * start out locked.
 */
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "minigames/monopoly/GameBuilderMonopolySettings.h"
#include "minigames/zandler/GameBuilderZandlerSettings.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"
#include "ui/reddots/RedDotBehaviour.h"

namespace {

class MinigameRedDotTest : public GameTest {
protected:
    MinigameRedDotTest() { options.scene = "InterfaceShowcase"; }

    RedDotBehaviour& Dot(RedDotType type) {
        Object& dot = Assets::Get<Template>("Templates/UI/RedDot").Instantiate(Sight::Visible("CoinCounter"));
        Play("wait 0.1");
        RedDotBehaviour& red = dot.Require<RedDotBehaviour>();
        red.Init(type);
        return red;
    }
    // A building that the player does not own yet stands in for the game's.
    static GameBlock* UnownedBlock() {
        // Owning a block is judged by its having an entry. Null means that every block is owned,
        // which the test asserts against before using the result.
        for (GameBlock* block : GameDatabase::Instance->Blocks()) {
            if (!block->HasEntry()) return block;
        }
        return nullptr;
    }
};

TEST_F(MinigameRedDotTest, AGamesDotShowsWhileItsBuildingStandsAndALifeIsLeft) {
    Launch();
    Play("wait 1");
    GameBlock* building = UnownedBlock();
    ASSERT_NE(building, nullptr);
    GameBuilderZandlerSettings& mole = GameDatabase::Instance->ZandlerSettings();
    GameBuilderMonopolySettings& dice = GameDatabase::Instance->MonopolySettings();
    mole.RequirementBlock = building;
    dice.RequirementBlock = building;
    RedDotBehaviour& moleDot = Dot(RedDotType::Zandler);
    // Both flags are set here, so this dot could follow either game. Emptying the lives of one
    // game at a time shows which one it follows.
    RedDotBehaviour& diceDot = Dot(RedDotType::Monopoly | RedDotType::Zandler);
    EXPECT_FALSE(moleDot.IsShown()) << "locked";

    UserManager::Instance->TestBlockBuild(building->ID);
    // The event is raised by hand after the build, with the ownership already in place for whoever
    // reacts to it.
    building->OnBlockAdded.Raise(*building);
    EXPECT_TRUE(moleDot.IsShown());
    EXPECT_TRUE(diceDot.IsShown());

    // UseLife returns false once nothing is left, so the loop empties the game whatever number of
    // lives it starts with.
    while (mole.UseLife()) {
    }
    EXPECT_FALSE(moleDot.IsShown()) << "no life left";
    EXPECT_TRUE(diceDot.IsShown()) << "the first group of flags decides: this is the dice game's";
    mole.ChargeLife(1);
    EXPECT_TRUE(moleDot.IsShown());

    while (dice.UseLife(dice.CurrentNodeIndex(), 0)) {
    }
    EXPECT_FALSE(diceDot.IsShown());
}

}  // namespace
