#pragma once

#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "GameBuilder/database/RecordCache.h"
#include "GameBuilder/rooms/RoomRecords.h"
#include "engine/base/Event.h"

class GameCurrency;
class GameRoomDecoration;
class InstallationTemplate;
struct RoomThemeEntry;

// A room's background, with the decorations that go with it.
class GameRoomTheme final : public GameBuilderDatabaseEntry {
public:
    using RoomThemeRequirementData = BlockLevelRequirement;

    struct RoomDecorationData {
        static void Describe(Schema<RoomDecorationData>& schema);

        GameRoomDecoration* RoomDecoration = nullptr;
        GameCurrency* Currency = nullptr;
        std::string Cost;
    };

    static void Describe(Schema<GameRoomTheme>& schema);
    void Check(ContentCheck& check) const override;

    const RoomThemeEntry& Entry() const;
    // It is owned: bought, or a start theme of an unlocked room.
    bool HasEntry() const;
    // Its requirement is met.
    bool Unlocked() const { return !UseUnlockRequirement || UnlockRequirement.IsMet(); }
    // Buys it without showing it.
    void Purchase(int currencyId, const std::string& cost);
    // Both concern the room that is open.
    void Equip();
    bool Equipped() const;

    const std::vector<int>& EquipDecorationIds() const;
    void EquipDecoration(int roomDecorationId);
    bool IsEquippedDecoration(int roomDecorationId) const;

    // Forget the saved record.
    void Init() { entry.Forget(); }
    void Reset() { entry.Forget(); }

    Event<> OnRoomThemePurchased;

    bool StartHave = false;
    bool UseUnlockRequirement = false;
    RoomThemeRequirementData UnlockRequirement;
    InstallationTemplate* Background = nullptr;
    std::vector<RoomDecorationData> RoomDecorations;

private:
    RecordCache<RoomThemeEntry> entry;
};
