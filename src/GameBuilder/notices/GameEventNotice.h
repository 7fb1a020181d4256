#pragma once

#include "GameBuilder/notices/GameNoticeBase.h"

struct EventNoticeEntry;

// A message that pops up at the launch. Its picture is the entryIcon.
class GameEventNotice final : public GameNoticeBase {
public:
    using EventNoticeShowLanguageData = NoticeShowLanguageData;
    using EventNoticeLinkData = NoticeLinkData;

    static void Describe(Schema<GameEventNotice>& schema);

    const EventNoticeEntry& Entry() const;
    bool IsShow() const;
    // Mutes it until the daily reset.
    void NoWatchToday();

    bool IsActive = false;  // The author's switch.
};
