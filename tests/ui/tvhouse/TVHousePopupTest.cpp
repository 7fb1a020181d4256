/*
 * Checks the popup of the TV house in a launched game by changing the ticket settings directly and
 * reading the popup's texts and bar back. Open comes first in each test, since it sets the tickets
 * pointer from which the steps and the expected texts are taken.
 */
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/user/UserManager.h"
#include "core/scenes/Statics.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "support/GameTest.h"
#include "ui/popup/PopupManager.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"

namespace {

class TVHousePopupTest : public GameTest {
protected:
    void Open() {
        Launch();
        // At most 300 waits of 0.1 for the town to become the current scene.
        for (int i = 0; i < 300 && Scenes::Current() != SceneNames::town; ++i) Play("wait 0.1");
        ASSERT_EQ(Scenes::Current(), SceneNames::town);
        Play("town");
        tickets = &GameDatabase::Instance->TVHouseSettings();
        UserManager::Instance->TestBlockBuild(tickets->RequirementBlock->ID);
        PopupManager::Instance->Show(PopupType::TVHouse);
        Play("wait 0.5");
    }
    // Looks the image up through the stage, which still finds it when the bar is hidden, as the
    // top level test needs.
    float Fill() const {
        return Stage::FindAll("TVHousePopup/Panel/Body/Progress/Bar/Fill")[0]->Require<Image>().fillAmount;
    }

    GameBuilderTVHouseSettings* tickets = nullptr;
};

TEST_F(TVHousePopupTest, TheViewFollowsEveryChangeOfTheTickets) {
    Open();
    Play(fmt::format("expect Tickets/Count \"0 / {}\"", tickets->MaxTicketCount()));
    Play("expect Level/Value Lv.1");
    tickets->ProgressViewAdCount();
    Play(fmt::format("wait 0.1\nexpect Progress/Bar/Text \"1 / {}\"", tickets->RequireViewAdCount()));
    EXPECT_FLOAT_EQ(Fill(), 1.0f / tickets->RequireViewAdCount());
    tickets->ChargeTicket(1);
    Play(fmt::format("wait 0.1\nexpect Tickets/Count \"1 / {}\"", tickets->MaxTicketCount()));
    // Waits past a whole second and checks only that the time has left zero, not its value.
    Play("wait 1.1");
    EXPECT_NE(Stage::FindAll("TVHousePopup/Panel/Body/Refill/Time")[0]->Require<Text>().GetText(), "00:00:00");
}

TEST_F(TVHousePopupTest, AtTheTopLevelTheNextLevelIsHidden) {
    Open();
    while (!tickets->IsMaxFreeLevel()) tickets->ProgressViewAdCount();
    Play("wait 0.1\nexpect Level/Value Lv.MAX\nexpect-no Level/Next\nexpect-no Progress/Bar");
    EXPECT_EQ(Fill(), 0);
}

}  // namespace
