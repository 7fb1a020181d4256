#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "engine/base/Event.h"

struct TreasureBoxEntry;

// The treasure box: a free box, and boxes for an ad within the day's allowance.
class GameBuilderTreasureBoxSettings final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameBuilderTreasureBoxSettings>& schema);

    // Forgets the saved record, which the progress now loaded replaces.
    void Init() { entry = nullptr; }
    const TreasureBoxEntry& Entry() const;

    Event<int> OnTreasureBoxOpend;  // The kind of box.

private:
    mutable const TreasureBoxEntry* entry = nullptr;
};
