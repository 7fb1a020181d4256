/*
 * Fills the notice board and the popup that shows one notice in full. UIPopupNotice::Init filters
 * and sorts the table into the pool, and a tapped row passes its notice to
 * PopupManager::ShowNoticeDetail. The detail popup marks that notice read and hands it to the link
 * text, which writes the title and body and turns a tapped link's ID into an address to open. The
 * same GameNotice pointer travels the whole way, so the row can read its changed state afterwards.
 */
#include "ui/notices/UIPopupNotice.h"

#include <algorithm>

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/notices/GameNotice.h"
#include "core/pools/UIPoolItem.h"
#include "core/util/SystemUtil.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "ui/notices/UIPopupMail.h"
#include "ui/popup/PopupManager.h"

void PopupManager::ShowNoticeDetail(GameNotice* notice) {
    // The notice goes in through the callback because the popup's Init does nothing without one.
    Show<UIPopupNoticeDetail>(PopupType::NoticeDetail, [&](auto& popup) { popup.Notice(notice); });
}

void UIPopupNotice::Describe(Schema<UIPopupNotice>& schema) {
    schema.Required("pool", &UIPopupNotice::pool);
    schema.Required("empty", &UIPopupNotice::empty);
    schema.Method("Init", &UIPopupNotice::Init);
}

void UIPopupNotice::Init() {
    pool->Clear();
    const auto& table = GameDatabase::Instance->Notices();
    empty->SetActive(table.begin() == table.end());
    std::vector<GameNotice*> shown;
    for (GameNotice* notice : table) {
        if (notice->IsShow()) shown.push_back(notice);
    }
    // Sorts by ID from high to low: notices 3, 7 and 5 are listed as 7, 5, 3.
    std::ranges::sort(shown, std::greater{}, &GameNotice::ID);
    pool->Fill(shown);
}

void UIItemNotice::Describe(Schema<UIItemNotice>& schema) {
    schema.Required("titleText", &UIItemNotice::titleText);
    schema.Required("noticeButton", &UIItemNotice::noticeButton);
    schema.Required("reddot", &UIItemNotice::reddot);
}

void UIItemNotice::OnCreate() {
    noticeButton->onClick.Subscribe(this, &UIItemNotice::ClickNotice);
}

void UIItemNotice::SetPoolItemData(const PoolItemData& holder) {
    data = holder.Value<GameNotice*>();
}

// Runs from WakeUp and again after a tap. SetPoolItemData must have given the row its notice
// first.
void UIItemNotice::Init() {
    titleText->SetTerm(data->entryDisplayName);
    reddot->Owner().SetActive(data->IsNew());
}

void UIItemNotice::ClickNotice() {
    if (!data) return;
    PopupManager::Instance->ShowNoticeDetail(data);
    // Fills the row again so that the red dot follows IsNew once the notice has been read.
    Init();
}

void HyperLinkText::Describe(Schema<HyperLinkText>&) {}

void HyperLinkText::OnCreate() {
    text = &Owner().Require<Text>();
}

// The pointer's clicks are the primary button's alone: the input delivers no other.
void HyperLinkText::OnPointerClick(const PointerEvent& event) {
    // A tap beside the links finds none, so it makes no sound and opens nothing.
    if (const std::optional<std::string> link = text->LinkAt(event.position)) {
        Control::OnSound.Raise(nullptr);
        Click(*link);
    }
}

void NoticeHyperLinkText::Describe(Schema<NoticeHyperLinkText>& schema) {
    schema.Extends<HyperLinkText>();
}

void NoticeHyperLinkText::SetText() {
    if (!notice) return;
    // The inner colour covers the title alone; where it closes, the body falls back to the outer
    // colour. The scale applies to both.
    GetText().SetText("<scale=0.9><color=#5A3232><color=#F7625C>" + Localization::Translate(notice->entryDisplayName) +
                      "</color>\n\n" + Localization::Translate(notice->entryDescription) + "</color></scale>");
}

void NoticeHyperLinkText::Click(const std::string& linkID) {
    if (!notice) return;
    const auto& links = notice->Links;
    // The text carries only a link's ID; the address comes from the notice's own list. The first
    // entry with that ID wins, and an ID not in the list opens nothing.
    const auto found = std::ranges::find(links, linkID, &GameNotice::NoticeLinkData::ID);
    if (found != links.end()) SystemUtil::OpenURL(found->Link);
}

void UIPopupNoticeDetail::Describe(Schema<UIPopupNoticeDetail>& schema) {
    schema.Required("noticeHyperLinkText", &UIPopupNoticeDetail::noticeHyperLinkText);
    schema.Method("Init", &UIPopupNoticeDetail::Init);
}

void UIPopupNoticeDetail::Init() {
    if (!notice) return;
    notice->Read();
    noticeHyperLinkText->Notice(notice);
}

void UIPopupMail::Describe(Schema<UIPopupMail>& schema) {
    schema.Method("Init", &UIPopupMail::Init);
}
