/*
 * Drives the amount popup from opening to closing with scripted taps and checks both the number on
 * display and what reaches the ok callback. Open shows the popup with a record whose callback
 * appends to `chosen`, Tap presses a button in its body, and each test ends by comparing `chosen`
 * with what was confirmed. The game has to be launched and in the town before Open.
 */
#include "GameBuilder/items/GameItemManager.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Slider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Stage.h"
#include "support/GameTest.h"
#include "ui/popup/PopupManager.h"
#include "ui/selectamount/UIPopupSelectAmount.h"

namespace {

class SelectAmountTest : public GameTest {
protected:
    void Open(std::string title, int min, int max, std::string_view item = "gems") {
        // The callback captures the fixture and appends instead of overwriting, so a second call
        // for the same confirmation would show up as an extra element.
        PopupManager::Instance->ShowSelectAmount(
            {.title = std::move(title),
             .item = GameItemManager::Parse(&Assets::Get<GameItem>("Database/Items/" + std::string(item)), "1"),
             .min = min,
             .max = max,
             .okEvent = [this](int amount) { chosen.push_back(amount); }});
        Play("until SelectAmountPopup/Panel\nwait 0.4");
    }
    void Tap(std::string_view button) { Play(fmt::format("tap SelectAmountPopup/Panel/Body/{}\nwait 0.1", button)); }

    std::vector<int> chosen;
};

TEST_F(SelectAmountTest, TheButtonsAndTheSliderStayWithinTheBoundsAndOkCallsBackOnce) {
    Launch();
    Play("town");
    Open("How many?", 1, 10);
    Play("expect Panel/Title/Label \"How many?\"\nexpect Body/Amount 1/10");
    Tap("AddButton");
    Tap("AddButton");
    Play("expect Body/Amount 3/10");
    Tap("MaxButton");
    Play("expect Body/Amount 10/10");
    // One more step at either end must leave the number alone: 10 stays 10 here, and 1 stays 1
    // after RemoveButton below.
    Tap("AddButton");
    Play("expect Body/Amount 10/10");
    Tap("MinButton");
    Tap("RemoveButton");
    Play("expect Body/Amount 1/10");
    // The slider takes fractions while the popup deals in whole amounts. 6.7 has to become 7,
    // where cutting off the fraction would give 6.
    Stage::FindAll("SelectAmountPopup/Panel/Body/Slider").at(0)->Require<Slider>().SetValue(6.7f);
    Play("wait 0.1\nexpect Body/Amount 7/10");
    Tap("OkButton");
    Play("wait 0.4\nexpect-no SelectAmountPopup/Panel");
    EXPECT_THAT(chosen, testing::ElementsAre(7));
}

TEST_F(SelectAmountTest, ClosingWithoutOkCallsNothingAndTheNextRecordStartsAtItsLeast) {
    Launch();
    Play("town");
    Open("First", 2, 5);
    Tap("MaxButton");
    Play("key Escape\nwait 0.4\nexpect-no SelectAmountPopup/Panel");
    // The first record was left at its greatest, 5, which also lies within 4 to 20. Reading 4/20
    // therefore proves that the amount starts afresh.
    Open("Second", 4, 20, "stars");
    Play("expect Panel/Title/Label Second\nexpect Body/Amount 4/20");
    Play("tap SelectAmountPopup/Panel/CloseButton\nwait 0.4");
    EXPECT_THAT(chosen, testing::IsEmpty());
}

}  // namespace
