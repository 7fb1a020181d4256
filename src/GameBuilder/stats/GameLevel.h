#pragma once

#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"

// A curve that turns a level into a whole number. The first of its three Use flags that is set picks the formula.
class GameLevel final : public GameBuilderDatabaseEntry {
public:
    // A factor that applies from a level on.
    struct LevelBonusData {
        static void Describe(Schema<LevelBonusData>& schema);

        int Level = 0;
        int Multiple = 0;
    };

    static void Describe(Schema<GameLevel>& schema);
    void Check(ContentCheck& check) const override;

    // The value at a level from 1; "0" without a formula.
    std::string Leveling(int level) const;
    // The same value: `multi` plays no part.
    std::string Leveling(int level, int /*multi*/) const { return Leveling(level); }

    int MaxLevel = 0;
    std::string BaseValue = "0";
    float StartCoefficient = 0;  // A factor on BaseValue.
    bool UseAddition = false;
    float AdditionValue = 0;
    bool UsePower = false;
    float PowerValue = 0;
    bool UseMultiple = false;
    std::vector<LevelBonusData> LevelBonuses;  // Ascending.

private:
    int BonusAt(int level) const;
};
