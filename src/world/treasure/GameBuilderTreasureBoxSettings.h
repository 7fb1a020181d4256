#pragma once

#include <string>
#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "GameBuilder/database/RecordCache.h"
#include "GameBuilder/items/GameBoxTable.h"
#include "engine/base/Event.h"

class AdUnitTemplate;
class GameBlock;
class GameItem;
struct TreasureBoxEntry;

// The treasure box: one free box for the whole game, boxes for an ad (or an ad ticket) within the day's allowance,
// and boxes paid with an item, which hold three picks instead of one.
class GameBuilderTreasureBoxSettings final : public GameBuilderDatabaseEntry {
public:
    // The kinds of box, as the popup and the game-wide event name them.
    enum BoxType { Free = 0, Ad = 1, Pay = 2 };

    static void Describe(Schema<GameBuilderTreasureBoxSettings>& schema);
    void Check(ContentCheck& check) const override;

    // Forgets the saved record, which the progress now loaded replaces.
    void Init() { entry.Forget(); }
    void Reset() { entry.Forget(); }
    const TreasureBoxEntry& Entry() const;

    bool Unlocked() const;
    // The free box is still to be taken.
    bool IsFree() const;
    int RemainAdCount() const;
    bool HasAdCount() const { return RemainAdCount() > 0; }
    void UseFree();
    // Counts one of today's ad boxes, if one is left.
    bool UseAdCount();

    // Draws a box of that kind and grants what it holds; it checks and spends nothing, so the caller pays first. A
    // draw that finds no open row is left out.
    std::vector<GameBoxTable::BoxTableItemData> GetReward(int type);
    const GameBoxTable::BoxTableItemData* PickFreeReward() const;
    const GameBoxTable::BoxTableItemData* PickAdReward() const;
    const GameBoxTable::BoxTableItemData* PickPayReward() const;

    // A box was opened and its rewards granted.
    Event<> OnTreasureBoxOpend;

    GameBlock* RequirementBlock = nullptr;
    int AdDelay = 60;  // Not read.
    int AdCount = 3;
    ::AdUnitTemplate* AdUnitTemplate = nullptr;
    GameItem* PayPriceItem = nullptr;
    std::string PayPriceAmount;
    GameBoxTable* FreeBoxTable = nullptr;
    GameBoxTable* AdBoxTable = nullptr;
    GameBoxTable* PayBoxTable = nullptr;

private:
    RecordCache<TreasureBoxEntry> entry;
};
