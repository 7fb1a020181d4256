/*
 * Checks the notice board, the detail of a notice with its links, and the empty mailbox, against a
 * simulated desktop that records the pages it is told to open. Rows and links are found in the
 * scene through the open popups and then tapped as points of the screen. World rectangles count y
 * upwards while the tap command counts it from the top, hence the 720 - y wherever a point is
 * handed over.
 */
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/notices/GameNotice.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Desktop.h"
#include "engine/scene/Object.h"
#include "support/GameTest.h"
#include "ui/notices/UIPopupNotice.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/UIPopupBehaviour.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class NoticePopupTest : public GameTest {
protected:
    NoticePopupTest() {
        // Beside the three shipped ones: one that has ended and one for another language.
        AddContent("Database/Notices/ended.json", R"({ "class": "GameNotice", "ID": 10, "entryDisplayName": "Yes",
            "UseShowEndDate": true, "ShowEndDate": "2020-01-01 00:00" })");
        AddContent("Database/Notices/korean.json", R"({ "class": "GameNotice", "ID": 7, "entryDisplayName": "No",
            "UseShowLanguage": true, "ShowLanguages": [ { "Language": "ko" } ] })");
    }

    // Needs the detail of a notice to be open, and throws if no popup holds a link text.
    Text& Body() {
        for (const auto& frame : PopupManager::Instance->Popups()) {
            if (auto* text = frame->Owner().GetInChildren<NoticeHyperLinkText>()) return text->GetText();
        }
        throw std::runtime_error("no notice detail");
    }
    // A point of the screen, from the top left, that lies on the link.
    std::string PointOn(const std::string& link) {
        const Rect rect = Body().Owner().WorldRect();
        // Probes the text in steps of 4 and takes the first point where LinkAt answers with that
        // link. A hit at y 500 becomes a tap at 720 - 500 = 220.
        for (float y = rect.min.y; y < rect.max.y; y += 4) {
            for (float x = rect.min.x; x < rect.max.x; x += 4) {
                if (Body().LinkAt({x, y}) == link) return fmt::format("{} {}", x, 720 - y);
            }
        }
        ADD_FAILURE() << "no link " << link;
        // The failure is recorded without leaving the test, so a point is still returned to keep
        // the caller's tap line well formed.
        return "0 0";
    }
    // Taps the row of the board that shows that title.
    void TapRow(std::string_view title) {
        for (const auto& frame : PopupManager::Instance->Popups()) {
            Object* rows = frame->Owner().Find("Panel/Body/Viewport/Rows");
            if (!rows) continue;
            for (Object* row : rows->Children()) {
                const Text* text = row->GetInChildren<Text>();
                // The null check has to come before ShownText, since a row may have no text at
                // all.
                if (!row->IsActive() || !text || text->ShownText() != title) continue;
                const Rect rect = row->WorldRect();
                const Vec2 middle = (rect.min + rect.max) * 0.5f;
                Play(fmt::format("tap {} {}\nuntil NoticeDetailPopup/Panel/Body/Text\nwait 0.5", middle.x,
                                 720 - middle.y));
                // Leaves the loops at once, as the tap has just opened another popup and the list
                // being walked may have changed.
                return;
            }
        }
        ADD_FAILURE() << "no row " << title;
    }
    bool IsNew(int id) { return GameDatabase::Instance->Notices().Get(id).IsNew(); }
};

TEST_F(NoticePopupTest, TheBoardListsTheShownNoticesNewestFirstAndOpeningOneReadsIt) {
    Launch();
    Play(
        "town\ntap NoticeButton\nuntil NoticePopup/Panel/Body/Viewport/Rows\nwait 0.5\nexpect-no "
        "NoticePopup/Panel/Body/Empty");
    const std::string look = Play("look");
    const auto terms = look.find("Terms and privacy"), contest = look.find("The spinning contest"),
               welcome = look.find("Welcome to Tuftwick");
    // A title that is not found gives npos, the largest value there is. The two comparisons and
    // the check on the last title therefore prove both the order and that all three are listed.
    EXPECT_LT(terms, contest);
    EXPECT_LT(contest, welcome);
    EXPECT_NE(welcome, std::string::npos);
    // Such short titles could turn up inside other words, so the search takes in the key and the
    // quotes around the whole text.
    EXPECT_EQ(look.find("\"text\":\"Yes\""), std::string::npos) << "the ended notice";
    EXPECT_EQ(look.find("\"text\":\"No\""), std::string::npos) << "the Korean notice";
    // Nobody has opened notice 7, yet it does not count as new, because it is not shown in this
    // language.
    EXPECT_FALSE(IsNew(7));

    EXPECT_TRUE(IsNew(2));
    TapRow("The spinning contest");
    EXPECT_FALSE(IsNew(2));
    Play("expect NoticeDetailPopup \"Every wig sold\"\ntap NoticeDetailPopup/Panel/CloseButton\nwait 0.5");
    EXPECT_TRUE(IsNew(1));
    Restart(60);
    Play("town");
    // The read mark outlives the restart, and notice 3, which was never opened, is still new.
    EXPECT_FALSE(IsNew(2));
    EXPECT_TRUE(IsNew(3));
}

TEST_F(NoticePopupTest, ALinkOpensOnlyItsOwnPageShippedWithTheGame) {
    Launch();
    Play("town\ntap NoticeButton\nuntil NoticePopup/Panel/Body/Viewport/Rows\nwait 0.5");
    TapRow("Terms and privacy");
    Play("tap " + PointOn("privacy") + "\nwait 0.2");
    // Stops the test if no page was opened, because the next line reads the first entry.
    ASSERT_EQ(Desktop::Simulated().opened.size(), 1u);
    EXPECT_THAT(Desktop::Simulated().opened[0], HasSubstr("Pages/privacy.html"));
    const Rect rect = Body().Owner().WorldRect();
    // A point 8 in from the right edge of the text and 8 above its bottom, where no link lies.
    // With a bottom at y 200 the tap goes to 720 - 200 - 8 = 512.
    Play(fmt::format("tap {} {}\nwait 0.2", rect.max.x - 8, 720 - rect.min.y - 8));
    EXPECT_EQ(Desktop::Simulated().opened.size(), 1u) << "beside the links";
    Play("tap " + PointOn("terms") + "\nwait 0.2");
    ASSERT_EQ(Desktop::Simulated().opened.size(), 2u);
    EXPECT_THAT(Desktop::Simulated().opened[1], HasSubstr("Pages/terms.html"));
}

TEST_F(NoticePopupTest, TheMailboxOpensEmptyAndCloses) {
    Launch();
    Play("town");
    PopupManager::Instance->Show(PopupType::Mail);
    Play(
        "until MailPopup/Panel/Body/Empty\nexpect MailPopup \"Your mailbox is empty\"\ntap "
        "MailPopup/Panel/CloseButton");
    Play("wait 0.5\nexpect-no MailPopup\nexpect HUDWorld/BuildButton");
}

}  // namespace
