/*
 * Checks which event pictures a launch shows, in what order, and how the way of leaving a picture
 * affects later launches. The fixture adds its notices before the game is launched, Walk pages
 * through the popup and gathers the ids, and a counter follows the closed event over the whole
 * test.
 */
#include "GameBuilder/notices/GameEventNotice.h"
#include "core/events/GameEvents.h"
#include "engine/platform/Application.h"
#include "engine/scene/Object.h"
#include "support/GameTest.h"
#include "ui/notices/UIPopupEventNotice.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/UIPopupBehaviour.h"

namespace {

using testing::ElementsAre;

class EventNoticePopupTest : public GameTest, public Tracked {
protected:
    EventNoticePopupTest() {
        // Three pictures beside the shipped one, which is switched off; the second has ended.
        AddContent(
            "Database/EventNotices/controls.json",
            R"({ "class": "GameEventNotice", "ID": 1, "entryIcon": "Art/Notices/controls", "IsActive": false })");
        // All four carry the same past end date, but only notice 3 uses it, so 2, 4 and 5 remain
        // to be shown. The doubled braces are how fmt writes a single brace.
        for (const int id : {2, 3, 4, 5}) {
            AddContent(fmt::format("Database/EventNotices/n{}.json", id),
                       fmt::format(R"({{ "class": "GameEventNotice", "ID": {}, "entryIcon": "Art/Notices/controls",
                                       "IsActive": true, "UseShowEndDate": {}, "ShowEndDate": "2020-01-01 00:00" }})",
                                   id, id == 3 ? "true" : "false"));
        }
        GameEvents::OnEventNoticeClosed.Subscribe(this, [this] { ++closed; });
    }

    // The ids shown at this launch, each left by the line given for it ("tap NextButton" if none).
    std::vector<int> Walk(std::vector<std::string> lines = {}) {
        std::vector<int> shown;
        const int before = closed;
        // Goes on until the popup reports itself closed; the limit of 10 ends the walk if that
        // never happens.
        for (int i = 0; i < 10 && closed == before; ++i) {
            Play("until EventNoticePopup/Panel/Body/NextButton\nwait 0.3");
            shown.push_back(Popup().Current()->ID);
            Play(i < static_cast<int>(lines.size()) ? lines[i] : "tap NextButton");
            Play("wait 0.3");
        }
        Play("expect-no EventNoticePopup\nuntil HUDWorld/BuildButton");
        EXPECT_EQ(closed, before + 1);
        return shown;
    }
    UIPopupEventNotice& Popup() {
        for (const auto& frame : PopupManager::Instance->Popups()) {
            if (auto* notice = frame->Owner().Get<UIPopupEventNotice>()) return *notice;
        }
        throw std::runtime_error("no event-notice popup");
    }

    int closed = 0;
};

TEST_F(EventNoticePopupTest, MutedPicturesWaitForTheDailyResetAndAnEscapeLeavesTheRestUnmuted) {
    Launch();
    EXPECT_THAT(Walk({"tap NoWatchTodayButton"}), ElementsAre(2, 4, 5));
    // Sixty seconds later notice 2 is still muted, while 4 and 5 were passed with NextButton and
    // come back. A full day, further down, takes in a daily reset and brings 2 back too.
    Restart(60);
    EXPECT_THAT(Walk({"tap NextButton", "key Escape"}), ElementsAre(4, 5));
    Restart(60);
    // A tap at this point of the screen ends the showing at its first picture, so 5 is not
    // reached.
    EXPECT_THAT(Walk({"tap 20 700"}), ElementsAre(4));
    Restart(86400);
    EXPECT_THAT(Walk({"tap NoWatchTodayButton", "tap NoWatchTodayButton", "tap NoWatchTodayButton"}),
                ElementsAre(2, 4, 5));
    Restart(60);
    Play("until HUDWorld/BuildButton\nexpect-no EventNoticePopup");
    // Four walks closed the popup once each; the last launch had all three pictures muted, so it
    // showed none and raised no event.
    EXPECT_EQ(closed, 4);
}

TEST_F(EventNoticePopupTest, TheExitQuestionStaysOnNoAndQuitsOnYes) {
    Launch();
    // Escape on the first picture ends the whole showing, so the next Escape reaches the town and
    // brings up the exit question.
    Walk({"key Escape"});
    Play("town\nkey Escape\nuntil ExitPopup/Panel/Body/NoButton\ntap NoButton\nwait 0.5");
    Play("expect-no ExitPopup\nexpect HUDWorld/BuildButton");
    EXPECT_FALSE(Application::IsQuitting());
    Play("key Escape\nuntil ExitPopup/Panel/Body/YesButton\ntap YesButton");
    EXPECT_TRUE(Application::IsQuitting());
}

}  // namespace
