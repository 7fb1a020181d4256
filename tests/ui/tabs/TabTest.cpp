/*
 * Tests the tab bar on its own, without a game: the fixture spawns a canvas with a pooled tab
 * column and records each selection the controller reports. Tests compare that record with the
 * look of the tabs and the controller's selected ID, so a repeated or lost report shows up.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"
#include "ui/reddots/RedDotBehaviour.h"
#include "ui/tabs/UITabController.h"

namespace {

class TabTest : public EngineTest, public Tracked {
protected:
    TabTest() {
        bar = &Spawn(R"({ "layer": "UI", "Canvas": {}, "children": [ { "name": "Tabs",
            "ColumnLayout": {}, "UIPoolItem": { "prefab": "Templates/UI/Tab" }, "UITabController": { "pool": "." } } ] })");
        tabs = &bar->Find("Tabs")->Require<UITabController>();
        // Subscribed before Init is called, so the selection that Init itself makes is recorded as
        // well.
        tabs->OnTabSelected().Subscribe(this, [this](int id) { selections.push_back(id); });
    }

    // count may be at most 3, the number of terms to copy from. The sprite and position lists stay
    // three long even when fewer tabs are asked for.
    void Init(int count, int initial) {
        Sprite* normal = Assets::Find<Sprite>("Art/UI/side-tab");
        Sprite* selected = Assets::Find<Sprite>("Art/UI/side-tab-selected");
        const std::vector<std::string> terms{"Yes", "No", "HudBuild"};
        tabs->Init(std::vector<UITabController::SpritePair>(3, {normal, selected}),
                   std::vector(terms.begin(), terms.begin() + count),
                   std::vector<UITabController::PositionPair>(3, {Vec2(0), Vec2(0)}), initial);
    }
    // One flag for each tab in the controller's list, in order, so a comparison also checks how
    // many tabs there are.
    std::vector<bool> Selected() const {
        std::vector<bool> looks;
        for (const Handle<UIVerticalTab>& tab : tabs->Tabs()) looks.push_back(tab->IsSelected());
        return looks;
    }

    Object* bar = nullptr;
    UITabController* tabs = nullptr;
    std::vector<int> selections;
};

TEST_F(TabTest, InitShowsEveryTabAndSelectsTheInitialOneOnce) {
    Init(3, 1);
    EXPECT_THAT(Selected(), testing::ElementsAre(false, true, false));
    EXPECT_THAT(selections, testing::ElementsAre(1));
    EXPECT_EQ(tabs->SelectTabId(), 1);
    EXPECT_EQ(tabs->GetTab(2)->TabId(), 2);
    // An index past the last tab gives null.
    EXPECT_EQ(tabs->GetTab(3), nullptr);
    // The short form leaves every dot without a kind, and so hidden.
    EXPECT_EQ(tabs->GetTab(0)->RedDot()->Type(), RedDotType::None);
    EXPECT_FALSE(tabs->GetTab(0)->RedDot()->IsShown());
}

TEST_F(TabTest, TappingTheSelectedTabTellsTheListenersAgain) {
    Init(3, 0);
    tabs->GetTab(0)->ClickTab();
    tabs->GetTab(2)->ClickTab();
    // The first 0 comes from Init, the second from tapping the tab that was already selected, and
    // the 2 from the last tap.
    EXPECT_THAT(selections, testing::ElementsAre(0, 0, 2));
    EXPECT_THAT(Selected(), testing::ElementsAre(false, false, true));
}

TEST_F(TabTest, ATabThatDoesNotExistChangesNothing) {
    Init(3, 2);
    // The ID is out of range, so neither the selection nor the listeners may notice it.
    tabs->ClickTab(7);
    EXPECT_EQ(tabs->SelectTabId(), 2);
    EXPECT_THAT(selections, testing::ElementsAre(2));

    // Fewer tabs than the old selection: the initial one is selected, and the rows are reused.
    Init(2, 0);
    EXPECT_THAT(Selected(), testing::ElementsAre(true, false));
    EXPECT_EQ(tabs->SelectTabId(), 0);
    // Two tabs are in use but three objects remain: the spare one is kept under the bar for reuse,
    // and no new ones were made.
    EXPECT_EQ(bar->Find("Tabs")->Children().size(), 3u);
}

}  // namespace
