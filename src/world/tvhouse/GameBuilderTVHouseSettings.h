#pragma once

#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "GameBuilder/database/RecordCache.h"
#include "engine/base/Event.h"

class GameBlock;
struct TVHouseEntry;

// Ad tickets: each stands in for a rewarded ad everywhere but in the shop. The daily reset fills them up to the cap;
// ads watched while the TV house stands raise the free level, and each level raises the cap.
class GameBuilderTVHouseSettings final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameBuilderTVHouseSettings>& schema);
    void Check(ContentCheck& check) const override;

    // Drop the cached record, as the progress has been bound anew.
    void Init() { entry.Forget(); }
    void Reset() { entry.Forget(); }
    const TVHouseEntry& Entry();

    bool Unlocked() const;
    int TicketCount();
    int FreeLevel();
    int ViewAdCount();
    // The running total of watched ads that leaves the current level.
    int RequireViewAdCount();
    int MaxTicketCount();
    // The cap's free share at this level, and at the next.
    int CurrentFreeTicketCount();
    int NextFreeTicketCount();
    bool IsMaxFreeLevel();
    bool HasTicket();
    // Spends one ticket, if there is one.
    bool UseTicket();
    // Counts one ad that ended in success.
    void ProgressViewAdCount();
    // Adds tickets up to the cap.
    void ChargeTicket(int add);

    // After a ticket is spent or charged, and after every counted ad.
    Event<> OnTVHouseTicketChanged;
    // Declared for the views; nothing raises it.
    Event<const std::string&> OnTVHouseChargeTimer;

    int MaxFreeLevel = 6;
    std::vector<int> FreeLevelExps;
    std::vector<int> FreeTicketCounts;
    int BaseTicketCount = 0;
    GameBlock* RequirementBlock = nullptr;

private:
    // The entry at an index, the nearest one for an index out of the table, 0 for an empty table.
    static int At(const std::vector<int>& table, int index);
    // The entries from 0 up to, not including, `end`, of those that exist.
    static int SumBelow(const std::vector<int>& table, int end);

    RecordCache<TVHouseEntry> entry;
};
