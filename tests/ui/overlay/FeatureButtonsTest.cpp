#include <fmt/core.h>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "engine/scene/Stage.h"
#include "support/GameTest.h"
#include "ui/overlay/UIOverlayMenu.h"
#include "world/blocks/BlockClickBehaviour.h"

namespace {

class FeatureButtonsTest : public GameTest {};

// Each feature's button over its building names the popup it opens in its template; a wrong or missing kind would
// open another feature, or nothing.
TEST_F(FeatureButtonsTest, EachFeatureButtonOverItsBuildingOpensThatFeaturesPopup) {
    Launch("complete");
    Play("town");
    struct Opens {
        int block;
        const char* button;
        const char* popup;
    };
    for (const Opens& opens :
         {Opens{11, "OverlayBox", "TreasureBoxPopup"}, Opens{13, "OverlayVIP", "TVHousePopup"},
          Opens{17, "OverlayBGM", "BGMPopup"}, Opens{20, "OverlayStation", "StationPopup"},
          Opens{22, "OverlayRecipe", "RecipePopup"}, Opens{26, "OverlayZandler", "ZandlerPopup"},
          Opens{28, "OverlayMonopoly", "MonopolyPopup"}, Opens{3, "OverlaySpecialMission", "SpecialMissionPopup"}}) {
        SCOPED_TRACE(opens.button);
        GameBlock& block = GameDatabase::Instance->Blocks().Get(opens.block);
        Object& building = *Stage::FindAll(block.entryName).at(0);
        BlockClickBehaviour::BlockClicked(building, block);
        Play(fmt::format("until OverlayMenu/Row/{} 5\nwait 0.3", opens.button));
        Stage::FindAll(fmt::format("OverlayMenu/Row/{}", opens.button)).at(0)->Require<UIOverlayMenu>().Click();
        Play(fmt::format("until {} 5\nwait 0.5\nexpect-no OverlayMenu/Row\nkey Escape\nwait 0.5\nexpect-no {}",
                         opens.popup, opens.popup));
    }
}

}  // namespace
