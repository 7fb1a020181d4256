/*
 * Tests the menu over a block in a small scene of its own, built from two button prefabs, two
 * blocks and a canvas that holds the menu and the click listener. Touch raises the drag events and
 * then the block click, and Shown reads which buttons of the row are switched on. How far a press
 * moved before its release decides whether the click opens the menu.
 */
#include "GameBuilder/blocks/GameBlock.h"
#include "core/events/GameEvents.h"
#include "core/touch/TouchDragBehaviour.h"
#include "engine/assets/Assets.h"
#include "support/EngineTest.h"
#include "ui/overlay/UIBlockOverlayMenuBehaviour.h"
#include "ui/overlay/UIOverlayMenu.h"
#include "world/blocks/BlockClickBehaviour.h"

namespace {

class OverlayMenuTest : public EngineTest {
protected:
    OverlayMenuTest() {
        AddContent(
            "Test/Box.json",
            R"({ "layer": "UI", "size": [80, 80], "Image": {}, "Button": {}, "UIOverlayMenuShowPopup": { "popupType": "TreasureBox" } })");
        AddContent(
            "Test/VIP.json",
            R"({ "layer": "UI", "size": [80, 80], "Image": {}, "Button": {}, "UIOverlayMenuShowPopup": { "popupType": "TVHouse" } })");
        AddContent("Test/BoxMenu.json", R"({ "class": "OverlayMenuTemplate", "Prefab": "Test/Box" })");
        AddContent("Test/VIPMenu.json", R"({ "class": "OverlayMenuTemplate", "Prefab": "Test/VIP" })");
        // The hut lists the Box template twice, so the menu needs two buttons of one kind at the
        // same time and cannot keep just one for each template.
        AddContent(
            "Test/Hut.json",
            R"({ "class": "GameBlock", "ID": 900, "BlockCost": { "Currency": "Database/Currencies/coins", "Amount": "1" }, "OverlayMenuOffset": [0, 1, 0],
            "OverlayMenus": [ { "Template": "Test/BoxMenu" }, { "Template": "Test/VIPMenu" }, { "Template": "Test/BoxMenu" } ] })");
        AddContent(
            "Test/Shed.json",
            R"({ "class": "GameBlock", "ID": 901, "BlockCost": { "Currency": "Database/Currencies/coins", "Amount": "1" },
            "OverlayMenus": [ { "Template": "Test/VIPMenu" } ] })");
        Object& canvas = Spawn(R"({ "layer": "UI", "Canvas": {}, "children": [
            { "name": "Menu", "active": false, "UIBlockOverlayMenuBehaviour": { "overlayMenuRoot": "Row" },
              "children": [ { "name": "Row", "RowLayout": {} } ] },
            { "name": "Clicks", "UIBlockClickBehaviour": { "blockOverlayMenuBehaviour": "Menu" } } ] })");
        menu = &canvas.Find("Menu")->Require<UIBlockOverlayMenuBehaviour>();
        row = canvas.Find("Menu/Row");
        // The blocks can be fetched only after their content has been added above.
        hut = &Assets::Get<GameBlock>("Test/Hut");
        shed = &Assets::Get<GameBlock>("Test/Shed");
        Frames();
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const Object* child : row->Children()) {
            // Looks at the button's own switch, so parked buttons are left out whatever the state
            // of the objects above them.
            if (child->IsActiveSelf()) names.push_back(child->Name());
        }
        return names;
    }
    // A press that moves that far in the world before it is released on a block (or on nothing).
    void Touch(float moved, GameBlock* block) {
        TouchDragBehaviour::OnTouchDragDown.Raise();
        TouchDragBehaviour::OnTouchDragMove.Raise(Vec3(moved, 0, 0));
        TouchDragBehaviour::OnTouchDragUp.Raise();
        // The block click comes after the release, so the distance moved has to be remembered past
        // OnTouchDragUp for a drag to be told from a tap.
        if (block) BlockClickBehaviour::BlockClicked(blockObject, *block);
    }

    // Both blocks are clicked on this one object, so a change of buttons can come only from the
    // block passed along.
    Object& blockObject = Object::Create("Hut");
    UIBlockOverlayMenuBehaviour* menu = nullptr;
    Object* row = nullptr;
    GameBlock* hut = nullptr;
    GameBlock* shed = nullptr;
};

TEST_F(OverlayMenuTest, ATapOpensTheBlocksButtonsInItsOrderAndADragNever) {
    // A move of 1.5 counts as a drag and one of 1 still as a tap, so the limit lies between them
    // or at 1 itself.
    Touch(1.5f, hut);
    EXPECT_FALSE(menu->IsShown());

    Touch(1, hut);
    ASSERT_TRUE(menu->IsShown());
    EXPECT_THAT(Shown(), testing::ElementsAre("Box", "VIP", "Box"));

    // Another block: its own buttons, the earlier ones parked and reused.
    Touch(0, shed);
    EXPECT_THAT(Shown(), testing::ElementsAre("VIP"));
    Touch(0, hut);
    EXPECT_THAT(Shown(), testing::ElementsAre("Box", "VIP", "Box"));
    // The shed's VIP button is taken from those made for the hut, so three are enough; making new
    // ones each time would give 3 + 1 + 3 = 7.
    EXPECT_EQ(menu->Buttons().size(), 3u);
}

TEST_F(OverlayMenuTest, ATapOnNothingOrAnyButtonClosesTheMenu) {
    Touch(0, hut);
    // With no block only the drag events are raised, and the release alone has to close the menu.
    Touch(0, nullptr);
    EXPECT_FALSE(menu->IsShown());

    Touch(0, hut);
    Frames();
    int clicks = 0;
    GameEvents::OnOverlayMenuClicked.Subscribe(menu, [&] { ++clicks; });
    // The prefab holds a UIOverlayMenuShowPopup, reached here as a UIOverlayMenu. Its click must
    // raise the shared event once and close the menu.
    row->Children().front()->Require<UIOverlayMenu>().Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(menu->IsShown());
}

}  // namespace
