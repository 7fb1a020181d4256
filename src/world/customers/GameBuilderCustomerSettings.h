#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"

class AdUnitTemplate;
struct CustomerSettingEntry;

// The rules that all customers share: the day's allowance of rewards for an ad.
class GameBuilderCustomerSettings final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameBuilderCustomerSettings>& schema);

    // The day's record, read afresh each time.
    const CustomerSettingEntry& Entry() const;
    int RemainAdCount() const;
    bool HasAdCount() const { return RemainAdCount() > 0; }
    // Takes one of the day's allowance, if one is left.
    bool UseAdCount() const;

    int AdCount = 5;
    ::AdUnitTemplate* AdUnitTemplate = nullptr;
};
