/*
 * Checks the row of buttons over a clicked building: each feature's button must open its own
 * popup, and the row must keep clear of the display's pieces at the side of the screen. Both tests
 * launch the complete town and call BlockClicked themselves, so no building has to be hit by a
 * tap. The first then clicks the buttons, while the second compares rectangles on the screen.
 */
#include <fmt/core.h>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "engine/render/Camera.h"
#include "engine/scene/Stage.h"
#include "support/GameTest.h"
#include "ui/overlay/UIOverlayMenu.h"
#include "world/blocks/BlockClickBehaviour.h"
#include "world/blocks/BlockRoot.h"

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
        // Stage finds the building by its block's entry name; at(0) throws if none stands in the
        // town, where plain indexing would read past the end.
        Object& building = *Stage::FindAll(block.entryName).at(0);
        BlockClickBehaviour::BlockClicked(building, block);
        Play(fmt::format("until OverlayMenu/Row/{} 5\nwait 0.3", opens.button));
        Stage::FindAll(fmt::format("OverlayMenu/Row/{}", opens.button)).at(0)->Require<UIOverlayMenu>().Click();
        // The row has to go when the popup opens, and Escape has to close the popup, so that the
        // next round starts from a clear town.
        Play(fmt::format("until {} 5\nwait 0.5\nexpect-no OverlayMenu/Row\nkey Escape\nwait 0.5\nexpect-no {}",
                         opens.popup, opens.popup));
    }
}

// A menu over a building near a side of the screen moves beside the display's pieces there (the markers of the
// visitors and cars, the special order, the parcel) rather than lie on them, wherever the view is dragged.
TEST_F(FeatureButtonsTest, AMenuNearTheScreensSideLiesBesideTheDisplaysPiecesThere) {
    // The size is set before Launch, which starts the game with it. The screen limits further down
    // are chosen for this width and height.
    options.launch.width = 900;
    options.launch.height = 700;
    Launch("complete");
    Play("town\nwheel -20\nwait 1");
    auto shown = [](const char* path) {
        std::vector<Rect> rects;
        for (const Object* piece : Stage::FindAll(path)) {
            if (!piece->IsActive()) continue;
            // Here the children are measured one by one, so the gaps between markers or buttons do
            // not count as covered.
            if (std::string_view(path).ends_with("Markers") || std::string_view(path).ends_with("Row")) {
                for (const Object* child : piece->Children()) {
                    if (child->IsActive()) rects.push_back(child->WorldRect());
                }
            } else {
                rects.push_back(piece->WorldRect());
            }
        }
        return rects;
    };
    int menus = 0, besides = 0;
    // The drags add up from view to view. The pointer goes 680 to the left in the second and twice
    // 680 to the right in the third, so those two look towards opposite sides of the town.
    for (const char* view : {"", "drag 630 170 630 530 0.5\ndrag 630 170 630 530 0.5\ndrag 790 350 110 350 0.5",
                             "drag 110 350 790 350 0.5\ndrag 110 350 790 350 0.5"}) {
        Play(fmt::format("{}\nwait 1", view));
        const Camera& camera = *Camera::Main();
        for (Object* building : Stage::FindAll("BlockRoot")) {
            const BlockRoot* root = building->Get<BlockRoot>();
            GameBlock* block = root ? root->Block() : nullptr;
            // Leaves out objects without a block and blocks without menu entries, as a click on
            // them would give no row to measure.
            if (!block || block->OverlayMenus.empty()) continue;
            const Vec2 at = camera.WorldToScreen(Vec2(building->Position()));
            // Skips buildings too close to an edge: on the screen of 900 across, one at x 30 is
            // passed over and one at x 850 is tested.
            if (at.x < 40 || at.x > 860 || at.y < 200 || at.y > 560) continue;
            SCOPED_TRACE(block->ID);
            BlockClickBehaviour::BlockClicked(*building, *block);
            Play("wait 0.3");
            ++menus;
            for (const Rect& button : shown("OverlayMenu/Row")) {
                for (const char* piece :
                     {"HUDWorld/Markers", "HUDWorld/SpecialMission/Card", "Present/PresentButton"}) {
                    for (const Rect& rect : shown(piece)) {
                        EXPECT_FALSE(button.Overlaps(rect)) << "on " << piece;
                        // Counts the buttons that share some height with a piece and come within
                        // 80 of it sideways. With a piece starting at x 800, a button that ends at
                        // 730 counts, since 730 > 720, and one that ends at 710 does not. Without
                        // this count the overlap check could pass with no menu ever near a piece.
                        besides += button.max.x > rect.min.x - 80 && button.min.x < rect.max.x + 80 &&
                                   button.max.y > rect.min.y && button.min.y < rect.max.y;
                    }
                }
            }
        }
    }
    // The views bring menus beside those pieces, not only far from them.
    EXPECT_GT(menus, 10);
    EXPECT_GT(besides, 0);
}

}  // namespace
