/*
 * Keeps the rules for ad tickets: how many may be held, when one is spent and how watched ads
 * raise the free level. The counts live in UserManager's record, reached through Entry, while the
 * level tables are configured content read through At and SumBelow. ProgressViewAdCount ties them
 * together: it counts an ad, may raise the level and then charges tickets. Changes go through
 * UserManager first and are announced with OnTVHouseTicketChanged afterwards.
 */
#include "world/tvhouse/GameBuilderTVHouseSettings.h"

#include <algorithm>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"

void GameBuilderTVHouseSettings::Describe(Schema<GameBuilderTVHouseSettings>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("OnTVHouseTicketChanged", &GameBuilderTVHouseSettings::OnTVHouseTicketChanged);
    schema.Field("MaxFreeLevel", &GameBuilderTVHouseSettings::MaxFreeLevel);
    schema.Required("FreeLevelExps", &GameBuilderTVHouseSettings::FreeLevelExps);
    schema.Required("FreeTicketCounts", &GameBuilderTVHouseSettings::FreeTicketCounts);
    schema.Field("BaseTicketCount", &GameBuilderTVHouseSettings::BaseTicketCount);
    schema.Required("RequirementBlock", &GameBuilderTVHouseSettings::RequirementBlock);
}

// With MaxFreeLevel 6, FreeLevelExps needs at least 6 entries, for levels 0 to 5, and
// FreeTicketCounts exactly 7, since reaching level 6 charges the entry at index 6.
void GameBuilderTVHouseSettings::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    check.Require(MaxFreeLevel >= 1, "MaxFreeLevel", "it must be 1 or more");
    check.Require(static_cast<int>(FreeLevelExps.size()) >= MaxFreeLevel, "FreeLevelExps",
                  "it needs MaxFreeLevel entries, one for each level below the top");
    check.Require(static_cast<int>(FreeTicketCounts.size()) == MaxFreeLevel + 1, "FreeTicketCounts",
                  "it needs MaxFreeLevel + 1 entries");
}

int GameBuilderTVHouseSettings::At(const std::vector<int>& table, int index) {
    // This exit must come before the clamp, whose upper bound would be -1 for an empty table and
    // so lie below the lower one. For a table of 3 entries, index 5 reads entry 2 and index -1
    // reads entry 0.
    if (table.empty()) return 0;
    return table[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(table.size()) - 1))];
}

// For {2, 1, 3} an end of 2 gives 3, and an end of 9 stops at the table's size and gives 6. An end
// of 0 or less gives 0.
int GameBuilderTVHouseSettings::SumBelow(const std::vector<int>& table, int end) {
    int sum = 0;
    for (int i = 0; i < std::min(end, static_cast<int>(table.size())); ++i) sum += table[static_cast<std::size_t>(i)];
    return sum;
}

const TVHouseEntry& GameBuilderTVHouseSettings::Entry() {
    return *entry.Get([] { return &UserManager::Instance->GetTVHouse(); });
}

bool GameBuilderTVHouseSettings::Unlocked() const {
    return RequirementBlock && RequirementBlock->HasEntry();
}

int GameBuilderTVHouseSettings::TicketCount() {
    return Entry().ticketCount;
}

int GameBuilderTVHouseSettings::FreeLevel() {
    return Entry().freeLevel;
}

int GameBuilderTVHouseSettings::ViewAdCount() {
    return Entry().viewAdCount;
}

int GameBuilderTVHouseSettings::RequireViewAdCount() {
    return At(FreeLevelExps, FreeLevel());
}

int GameBuilderTVHouseSettings::MaxTicketCount() {
    return CurrentFreeTicketCount() + BaseTicketCount;
}

int GameBuilderTVHouseSettings::CurrentFreeTicketCount() {
    return SumBelow(FreeTicketCounts, FreeLevel());
}

int GameBuilderTVHouseSettings::NextFreeTicketCount() {
    return SumBelow(FreeTicketCounts, FreeLevel() + 1);
}

// A saved level above MaxFreeLevel, as after the maximum is lowered, counts as the top too.
bool GameBuilderTVHouseSettings::IsMaxFreeLevel() {
    return FreeLevel() >= MaxFreeLevel;
}

bool GameBuilderTVHouseSettings::HasTicket() {
    return TicketCount() > 0;
}

// Listeners are told only when a ticket was really spent; a refusal stays silent.
bool GameBuilderTVHouseSettings::UseTicket() {
    if (!UserManager::Instance->UseTVHouseTicket()) return false;
    OnTVHouseTicketChanged.Raise();
    return true;
}

// The cap is worked out here and passed along. The event follows even when the cap leaves no room
// for another ticket.
void GameBuilderTVHouseSettings::ChargeTicket(int add) {
    UserManager::Instance->ChargeTVHouseTicket(add, MaxTicketCount());
    OnTVHouseTicketChanged.Raise();
}

void GameBuilderTVHouseSettings::ProgressViewAdCount() {
    // Ads watched before the required block stands are not counted towards a level.
    if (!Unlocked()) return;
    UserManager::Instance->ProgressTVHouseViewAdCount();
    // The level test is needed besides the count: at the top, At would go on returning the last
    // entry of a longest-possible table, and the threshold could be met again with each ad. One ad
    // raises the level by one at most.
    if (FreeLevel() < MaxFreeLevel && ViewAdCount() >= RequireViewAdCount()) {
        // The upgrade has to precede the charge, because FreeLevel and the cap inside ChargeTicket
        // are both read from the record after it.
        UserManager::Instance->UpgradeTVHouseFreeLevel();
        // The new level's own count, clipped to the new cap.
        ChargeTicket(At(FreeTicketCounts, FreeLevel()));
    }
    // On a level-up this is the second raise, after the one in ChargeTicket, so handlers must cope
    // with being called twice for one ad.
    OnTVHouseTicketChanged.Raise();
}
