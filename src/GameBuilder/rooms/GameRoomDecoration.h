/*
 * Models a piece of furniture that is owned and levelled through a saved record and feeds a stat
 * through the base class. A purchase saves the record, places the decoration through the room
 * equipment interface and then calls Reset, so that later reads see the new state. Its unlock test
 * looks at another decoration rather than at a block.
 */
#pragma once

#include <vector>

#include "GameBuilder/database/RecordCache.h"
#include "GameBuilder/rooms/GameRoomItem.h"
#include "GameBuilder/rooms/RoomRecords.h"
#include "engine/base/Event.h"

struct RoomDecorationEntry;

// Furniture for a theme.
class GameRoomDecoration final : public GameRoomItem {
public:
    using RoomDecorationGroupData = RoomInstallData;
    using RoomDecorationUpgradeData = RoomUpgradeData;

    struct RoomDecorationRequirementData {
        static void Describe(Schema<RoomDecorationRequirementData>& schema);

        // Owning this one is enough; its level is not looked at. It is read only when
        // UseUnlockRequirement is set.
        GameRoomDecoration* Decoration = nullptr;
    };

    static void Describe(Schema<GameRoomDecoration>& schema);
    void Check(ContentCheck& check) const override;

    const RoomDecorationEntry& Entry() const;
    bool HasEntry() const override;
    int Level() const override;
    const RoomUpgradeData& UpgradeData() const override { return DecorationUpgrade; }
    std::string PrintStatValue() const override;
    // Its requirement is met.
    bool Unlocked() const { return !UseUnlockRequirement || UnlockRequirement.Decoration->HasEntry(); }

    // Buys it and places it.
    void Purchase(int currencyId, const std::string& cost);
    // Both concern the theme of the room that is open.
    void Equip();
    bool Equipped() const;

    Event<> OnRoomDecorationPurchased;

    bool UseUnlockRequirement = false;
    RoomDecorationRequirementData UnlockRequirement;
    std::vector<RoomDecorationGroupData> Groups;
    RoomDecorationUpgradeData DecorationUpgrade;

private:
    void SaveNextLevel() override;
    void ForgetEntry() const override { entry.Forget(); }

    RecordCache<RoomDecorationEntry> entry;
};
