#pragma once

#include "GameBuilder/notices/GameNoticeBase.h"

struct NoticeEntry;

// A message on the notice board.
class GameNotice final : public GameNoticeBase {
public:
    const NoticeEntry& Entry() const;
    bool IsShow() const { return IsCurrent(); }
    // Shown and unread.
    bool IsNew() const;
    void Read();
};
