/*
 * Asks for toasts and unlock banners through static events, then lets time pass and reads the
 * alpha, position and text of the views. The views come from the Effects template, which has to be
 * spawned before asking, since an event without a view shows nothing.
 */
#include "core/events/UnlockAlertEvents.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "support/EngineTest.h"
#include "ui/alerts/TextAlertEvents.h"
#include "ui/alerts/UIUnlockAlert.h"

namespace {

class AlertTest : public EngineTest {
protected:
    Object& Effects() { return Spawn(R"({ "extends": "Templates/UI/Effects" })"); }
};

TEST_F(AlertTest, WithNoViewNothingShowsAndNothingFails) {
    TextAlertEvents::Show("Nobody hears this");
    UnlockAlertEvents::Show(nullptr, "Nor this");
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(AlertTest, ASecondToastCutsTheFirstShortAndStartsAgainFromBelow) {
    Object& effects = Effects();
    const Object& panel = *effects.Find("ToastArea/ToastPanel");
    const CanvasGroup& group = panel.Require<CanvasGroup>();
    EXPECT_FLOAT_EQ(group.alpha, 0);

    TextAlertEvents::Show("First");
    Wait(1);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_FLOAT_EQ(panel.LocalPosition().y, 65);

    // Comes one second into the first toast. An empty text still makes a toast, wrapped in its
    // colour tags.
    TextAlertEvents::Show("");
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_FLOAT_EQ(panel.LocalPosition().y, -100);
    EXPECT_EQ(panel.Find("Message")->Require<Text>().GetText(), "<color=#5a3232></color>");
    // A toast left to run is gone 2.5 seconds after its start. The first one began 3.1 seconds
    // ago, so full alpha here means the second has its own full time.
    Wait(2.1f);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    Wait(0.4f);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_FLOAT_EQ(panel.LocalPosition().y, -100);
}

TEST_F(AlertTest, BannersPlayOneAfterAnotherInTheOrderAsked) {
    Object& effects = Effects();
    const UIUnlockAlert& banner = effects.Find("UnlockBanner")->Require<UIUnlockAlert>();
    const Text& message = effects.Find("UnlockBanner/Banner/Message")->Require<Text>();
    UnlockAlertEvents::Show(nullptr, "Orchard");
    UnlockAlertEvents::Show(nullptr, "Lakeside");
    UnlockAlertEvents::Show(nullptr, "Hilltop");

    std::vector<std::string> seen{message.GetText()};
    // Each banner still stands after 3 seconds and has given way by 3.3.
    for (int i = 0; i < 2; ++i) {
        Wait(3);
        EXPECT_EQ(message.GetText(), seen.back());
        Wait(0.3f);
        seen.push_back(message.GetText());
    }
    EXPECT_THAT(seen, testing::ElementsAre("Orchard", "Lakeside", "Hilltop"));
    Wait(3.2f);
    EXPECT_FALSE(banner.IsRunning());
    EXPECT_FLOAT_EQ(effects.Find("UnlockBanner")->Require<CanvasGroup>().alpha, 0);
}

}  // namespace
