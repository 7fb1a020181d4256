/*
 * Models a resident whose ownership and level live in a saved record and whose level feeds a stat
 * through the base class. A purchase saves the record, places the character through the room
 * equipment interface and then calls Reset, which drops the cached record and values so that later
 * reads fetch them again.
 */
#pragma once

#include "GameBuilder/database/RecordCache.h"
#include "GameBuilder/rooms/GameRoomItem.h"
#include "GameBuilder/rooms/RoomRecords.h"
#include "engine/base/Event.h"

class GameNPC;
struct RoomCharacterEntry;

// Someone who can live in a room.
class GameRoomCharacter final : public GameRoomItem {
public:
    using RoomCharacterRequirementData = BlockLevelRequirement;
    using RoomCharacterUpgradeData = RoomUpgradeData;

    static void Describe(Schema<GameRoomCharacter>& schema);
    void Check(ContentCheck& check) const override;

    const RoomCharacterEntry& Entry() const;
    bool HasEntry() const override;
    int Level() const override;
    const RoomUpgradeData& UpgradeData() const override { return CharacterUpgrade; }
    // Its requirement is met.
    bool Unlock() const { return !UseUnlockRequirement || UnlockRequirement.IsMet(); }

    // Buys it and places it.
    void Purchase(int currencyId, const std::string& cost);
    // Both concern the room that is open.
    void Equip();
    bool Equipped() const;

    Event<> OnRoomCharacterPurchased;

    bool UseUnlockRequirement = false;
    RoomCharacterRequirementData UnlockRequirement;
    RoomInstallData Character;
    RoomCharacterUpgradeData CharacterUpgrade;
    GameNPC* WorldNPC = nullptr;

private:
    void SaveNextLevel() override;
    void ForgetEntry() const override { entry.Forget(); }

    // Filled by Entry() on a read and dropped through ForgetEntry(), which the base class calls
    // from Reset.
    RecordCache<RoomCharacterEntry> entry;
};
