/*
 * Checks the how-to-play overlay, once through scripted taps on the stall's help button and once
 * by handing it entries directly. Both tests first bring up the Zandler popup, because the overlay
 * is looked up inside the open popups, and then read the bubbles by their path under
 * HowToPlay/Content.
 */
#include "engine/canvas/Text.h"
#include "engine/scene/Object.h"
#include "support/GameTest.h"
#include "tutorial/bubbles/TutorialUIBubble.h"
#include "ui/howtoplay/UIPlayDescription.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/UIPopupBehaviour.h"

namespace {

class PlayDescriptionTest : public GameTest {
protected:
    UIPlayDescription& Overlay() {
        PopupManager::Instance->Show(PopupType::Zandler);
        Play("until ZandlerPopup/Panel/Body/PlayButton\nwait 0.6");
        for (const auto& frame : PopupManager::Instance->Popups()) {
            // The search takes in inactive objects, so the overlay is found even while it is not
            // showing.
            if (auto* found = frame->Owner().GetInChildren<UIPlayDescription>(Inactive::Include)) return *found;
        }
        throw std::runtime_error("no how-to-play in the stall");
    }
    static PlayDescriptionData Entry(PlayDescriptionType type, std::string term) {
        return {.type = type, .description = std::move(term), .position = {100, 50, 0}};
    }
};

TEST_F(PlayDescriptionTest, EachTapShowsTheNextBubbleAndTheTapAfterTheLastCloses) {
    Launch("fairground");
    Play("town");
    Overlay();
    Play("tap ZandlerPopup/Panel/HelpButton\nwait 3");
    Play("expect HowToPlay/Content/LeftTop \"Bop the woollies\"\nexpect-no HowToPlay/Content/Left");
    Play("expect-no HowToPlay/Content/Right\nexpect-no HowToPlay/Content/RightTop");
    // The help button shows the first bubble and these four taps must each leave content up, which
    // makes five; the fifth tap, below, closes the overlay.
    for (int tap = 1; tap < 5; ++tap) Play("tap HowToPlay\nwait 4\nexpect HowToPlay/Content");
    Play("expect HowToPlay/Content/Right \"tries come back\"\ntap HowToPlay\nwait 0.3\nexpect-no HowToPlay");
    Play("expect ZandlerPopup/Panel/Body/PlayButton");
}

TEST_F(PlayDescriptionTest, ANewShowingStartsOverAndRetypesAndAnEmptyOneShowsNothing) {
    Launch("fairground");
    Play("town");
    UIPlayDescription& overlay = Overlay();
    overlay.Show(
        {Entry(PlayDescriptionType::RightTop, "Zandler_Help1"), Entry(PlayDescriptionType::Left, "Zandler_Help2")});
    Play("wait 0.1\nexpect HowToPlay/Content/RightTop\nexpect-no HowToPlay/Content/Left");
    // Remaining leaves out the bubble on screen: two entries give 1 here, and the single entry of
    // the next Show gives 0.
    EXPECT_EQ(overlay.Remaining(), 1u);
    overlay.Show({Entry(PlayDescriptionType::RightTop, "Zandler_Help3")});
    EXPECT_EQ(overlay.Remaining(), 0u) << "what was left is dropped";
    Play("wait 0.1");
    const Text& words = overlay.Owner().Find("Content/RightTop/Words")->Require<Text>();
    EXPECT_LT(words.visibleCharacters, 10) << "the same bubble types its new words from the first letter";
    Play("wait 5\nexpect HowToPlay/Content/RightTop \"double\"");
    // The overlay is still open from the last showing, so an empty list has to close it and not
    // merely open nothing.
    overlay.Show(std::vector<PlayDescriptionData>{});
    Play("wait 0.1\nexpect-no HowToPlay");
    EXPECT_FALSE(overlay.IsShown());
}

}  // namespace
