#pragma once

#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"

// What notices and event notices share. The title is the entryDisplayName and the body the entryDescription.
class GameNoticeBase : public GameBuilderDatabaseEntry {
public:
    struct NoticeShowLanguageData {
        static void Describe(Schema<NoticeShowLanguageData>& schema);

        std::string Language;
    };

    // The link of that name in the text opens that address.
    struct NoticeLinkData {
        static void Describe(Schema<NoticeLinkData>& schema);

        std::string ID;
        std::string Link;
    };

    static void Describe(Schema<GameNoticeBase>& schema);
    void Check(ContentCheck& check) const override;

    bool UseShowEndDate = false;
    std::string ShowEndDate;  // "2026-03-01 18:00:00", in the player's local time.
    bool UseShowLanguage = false;
    std::vector<NoticeShowLanguageData> ShowLanguages;
    std::vector<NoticeLinkData> Links;

    void Init() {}
    void Reset() {}

protected:
    // It has not expired, and it is meant for the current language.
    bool IsCurrent() const;
};
