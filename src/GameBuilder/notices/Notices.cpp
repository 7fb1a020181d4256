// Notices on the board and the ones that pop up at the launch.

#include <algorithm>
#include <ctime>

#include "GameBuilder/notices/GameEventNotice.h"
#include "GameBuilder/notices/GameNotice.h"
#include "GameBuilder/user/UserManager.h"
#include "core/events/GameEvents.h"
#include "core/time/TimeManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/text/Localization.h"

namespace {

constexpr std::int64_t unixEpochMicroseconds = 0;

// The moment at which the machine's clock shows that wall time, or nothing for a text that is no date.
std::optional<DateTime> LocalToUtc(std::string_view text) {
    const std::optional<DateTime> wall = DateTime::Parse(text);
    if (!wall) return std::nullopt;
    const DateTime epoch = DateTime::FromUnixMicroseconds(unixEpochMicroseconds);
    // mktime counts in whole seconds, so the part below a second is set aside and added back in
    // the return.
    const std::int64_t wallSeconds = (*wall - epoch).ticks / TimeSpan::ticksPerSecond;
    const std::time_t asIfUtc = static_cast<std::time_t>(wallSeconds);
    std::tm fields{};
    // Only splits the count into calendar fields, without a shift of zone: 18:00 on the wall stays
    // 18 in tm_hour.
    gmtime_r(&asIfUtc, &fields);
    // Lets mktime work out whether summer time holds on that date. The 0 left by gmtime_r would
    // declare it off and put summer dates out by the clock change.
    fields.tm_isdst = -1;
    // Reads the same fields as local time: in a zone two hours ahead of UTC, 18:00 becomes 16:00
    // UTC.
    const std::time_t utc = std::mktime(&fields);
    return epoch.AddSeconds(static_cast<double>(utc)) + TimeSpan{(*wall - epoch).ticks % TimeSpan::ticksPerSecond};
}

}  // namespace

void GameNoticeBase::NoticeShowLanguageData::Describe(Schema<NoticeShowLanguageData>& schema) {
    schema.Required("Language", &NoticeShowLanguageData::Language);
}

void GameNoticeBase::NoticeLinkData::Describe(Schema<NoticeLinkData>& schema) {
    schema.Required("ID", &NoticeLinkData::ID);
    schema.Required("Link", &NoticeLinkData::Link);
}

void GameNoticeBase::Describe(Schema<GameNoticeBase>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("UseShowEndDate", &GameNoticeBase::UseShowEndDate);
    schema.Field("ShowEndDate", &GameNoticeBase::ShowEndDate);
    schema.Field("UseShowLanguage", &GameNoticeBase::UseShowLanguage);
    schema.Field("ShowLanguages", &GameNoticeBase::ShowLanguages);
    schema.Field("Links", &GameNoticeBase::Links);
}

void GameNoticeBase::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    // The date is checked only when it is in use, so an unused one may stay empty.
    if (UseShowEndDate) {
        check.Require(DateTime::Parse(ShowEndDate).has_value(), "ShowEndDate",
                      "it must be a date such as \"2026-03-01 18:00\"");
    }
}

bool GameNoticeBase::IsCurrent() const {
    if (UseShowEndDate) {
        const std::optional<DateTime> end = LocalToUtc(ShowEndDate);
        // A date that cannot be read hides the notice instead of showing it without end.
        if (!end || TimeManager::IsAfter(*end)) return false;
    }
    if (UseShowLanguage) {
        const std::string& language = Localization::CurrentLanguage();
        // With no rows this is false, so a notice that uses the language filter but lists none is
        // shown to nobody.
        return std::ranges::any_of(ShowLanguages,
                                   [&](const NoticeShowLanguageData& row) { return row.Language == language; });
    }
    return true;
}

// Looked up on each call and not cached, which is why Init and Reset have nothing to forget.
const NoticeEntry& GameNotice::Entry() const {
    return UserManager::Instance->GetNotice(ID);
}

bool GameNotice::IsNew() const {
    // An expired notice, or one for another language, does not count as new even if it was never
    // read.
    return IsShow() && Entry().state == NoticeEntry::unread;
}

void GameNotice::Read() {
    // The record is updated before the event, so that a listener who asks IsNew gets the new
    // state.
    UserManager::Instance->ReadNotice(ID);
    GameEvents::NoticeRead();
}

void GameEventNotice::Describe(Schema<GameEventNotice>& schema) {
    schema.Extends<GameNoticeBase>();
    schema.Field("IsActive", &GameEventNotice::IsActive);
}

const EventNoticeEntry& GameEventNotice::Entry() const {
    return UserManager::Instance->GetEventNotice(ID);
}

bool GameEventNotice::IsShow() const {
    // The switch comes first, so the saved record of an inactive notice is not looked up. A muted
    // one stays hidden whatever its date and language.
    if (!IsActive || Entry().state == EventNoticeEntry::mutedToday) return false;
    return IsCurrent();
}

void GameEventNotice::NoWatchToday() {
    UserManager::Instance->NoWatchTodayEventNotice(ID);
}
