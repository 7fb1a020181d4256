/*
 * Turns a level into a number in text form, using a base value, a bonus factor and one of three
 * growth formulas held by CustomValueManager. Check walks the bonus rows the same way BonusAt
 * does, so that content which passes it can be multiplied there in plain ints. The order of the
 * rows matters to both.
 */
#include "GameBuilder/stats/GameLevel.h"

#include <fmt/core.h>

#include <cstdint>

#include "GameBuilder/database/ContentRules.h"
#include "GameBuilder/user/UserManager.h"
#include "core/numbers/CustomValueManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"

void GameLevel::LevelBonusData::Describe(Schema<LevelBonusData>& schema) {
    schema.Required("Level", &LevelBonusData::Level);
    schema.Required("Multiple", &LevelBonusData::Multiple);
}

void GameLevel::Describe(Schema<GameLevel>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("MaxLevel", &GameLevel::MaxLevel);
    schema.Field("BaseValue", &GameLevel::BaseValue);
    schema.Field("StartCoefficient", &GameLevel::StartCoefficient);
    schema.Field("UseAddition", &GameLevel::UseAddition);
    schema.Field("AdditionValue", &GameLevel::AdditionValue);
    schema.Field("UsePower", &GameLevel::UsePower);
    schema.Field("PowerValue", &GameLevel::PowerValue);
    schema.Field("UseMultiple", &GameLevel::UseMultiple);
    schema.Field("LevelBonuses", &GameLevel::LevelBonuses);
}

void GameLevel::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    ContentRules::Amount(check, "BaseValue", BaseValue);
    check.Require(MaxLevel >= 0 && MaxLevel <= UserManager::levelLimit, "MaxLevel",
                  fmt::format("it must lie between 0 and {}", UserManager::levelLimit));
    // The bonus is a product of ints, taken row by row as far as any level reaches.
    std::int64_t bonus = 1;
    for (std::size_t i = 0; i < LevelBonuses.size(); ++i) {
        const LevelBonusData& row = LevelBonuses[i];
        const ContentCheck at = check.At(fmt::format("LevelBonuses[{}]", i));
        if (i > 0 && row.Level < LevelBonuses[i - 1].Level) {
            at.Error("Level", "the rows must be in ascending order of Level");
        }
        // The running product only makes sense with positive factors, so the check stops at the
        // first bad row and later rows wait until it is corrected.
        if (!at.Require(row.Multiple > 0, "Multiple", "it must be above 0")) return;
        bonus *= row.Multiple;
        // Before the multiplication the product fits in 32 bits, so the 64-bit result cannot
        // overflow before it is compared.
        if (!at.Require(bonus <= INT32_MAX, "Multiple", "the product of the multiples leaves 32 bits")) return;
    }
}

// Multiplies the factors of the rows reached so far. With rows (10, x2) and (25, x3), level 9
// gives 1, level 10 gives 2 and level 30 gives 6.
int GameLevel::BonusAt(int level) const {
    int bonus = 1;
    for (const LevelBonusData& row : LevelBonuses) {
        // Stopping at the first row above the level relies on ascending order; rows with equal
        // levels all count.
        if (row.Level > level) break;
        bonus *= row.Multiple;
    }
    return bonus;
}

std::string GameLevel::Leveling(int level) const {
    const int bonus = BonusAt(level);
    if (UseAddition) {
        return CustomValueManager::LevelingByAddition(level, BaseValue, bonus, StartCoefficient, AdditionValue);
    }
    if (UsePower) return CustomValueManager::LevelingByPower(level, BaseValue, bonus, StartCoefficient, PowerValue);
    if (UseMultiple) return CustomValueManager::LevelingByMultiple(level, BaseValue, bonus, StartCoefficient);
    return "0";
}
