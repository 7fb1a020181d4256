#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "GameBuilder/items/IBaseItem.h"

struct RoomUpgradeData;

// What room characters and decorations share: once bought, they feed a stat by their level.
class GameRoomItem : public GameBuilderDatabaseEntry {
public:
    void Check(ContentCheck& check) const override;

    // It is owned.
    virtual bool HasEntry() const = 0;
    virtual int Level() const = 0;
    virtual const RoomUpgradeData& UpgradeData() const = 0;

    std::string StatValue() const;
    std::string NextStatValue() const;
    // Empty unless it is owned.
    virtual std::string PrintStatValue() const;
    // What buying or upgrading it would make of its value; "-" at the last level.
    std::string PrintNextStatValue() const;
    // What it adds before it is bought: "+0", in its stat's unit.
    std::string PrintNoGain() const { return PrintGain("0"); }
    // The price of leaving a level.
    ItemValue CostAt(int level) const;

    void Init() { Reset(); }
    // Forgets its values and tells its stat.
    void Reset();
    // Pays for a level, and does not test the last one. Levels are refunded at the next start.
    bool Upgrade();

private:
    virtual void SaveNextLevel() = 0;
    virtual void ForgetEntry() const = 0;
    std::string PrintGain(const std::string& value) const;

    mutable std::string statValue;
    mutable std::string nextStatValue;
};
