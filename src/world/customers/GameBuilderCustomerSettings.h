#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"

class AdUnitTemplate;

// The rules that all customers share: the day's allowance of rewards for an ad.
class GameBuilderCustomerSettings final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameBuilderCustomerSettings>& schema);

    int RemainAdCount() const;
    bool HasAdCount() const { return RemainAdCount() > 0; }
    // Takes one of the day's allowance, if one is left.
    bool UseAdCount() const;

    int AdCount = 0;
    ::AdUnitTemplate* AdUnitTemplate = nullptr;
};
