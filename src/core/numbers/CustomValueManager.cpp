/*
 * Computes prices and yields by level, and shortens long amounts for display. Amounts come in and
 * go out as decimal text and are big integers in between. Factors become whole hundredths or
 * thousandths first, so apart from the estimate over several levels the arithmetic is exact until
 * a division drops the remainder.
 */
#include "core/numbers/CustomValueManager.h"

#include <cmath>
#include <stdexcept>

#include "core/numbers/BigInteger.h"
#include "core/numbers/IValueUnits.h"
#include "core/numbers/PrintBigInteger.h"
#include "engine/assets/Schema.h"

using BigInteger::hundredths;
using BigInteger::Power;
using BigInteger::Scaled;
using BigInteger::thousandths;

namespace {

// Multiplies before it divides, to keep the fraction's effect: "5" with 1.5 gives 5 * 150 / 100 =
// 7.
mpz_class StartingValue(std::string_view baseValue, float startCoefficient) {
    return BigInteger::Parse(baseValue) * Scaled(startCoefficient, hundredths) / hundredths;
}

}  // namespace

void CustomValueManager::Describe(Schema<CustomValueManager>& schema) {
    schema.Required("template", &CustomValueManager::unitTemplate);
}

std::string CustomValueManager::Parse(std::string_view value) const {
    return Parse(*unitTemplate, value);
}

// "1234567" has seven characters, so one group is dropped and "1234" gets the unit for 1. Without
// a unit for that count the text comes back as it was, but text that is no number throws first.
std::string CustomValueManager::Parse(const IValueUnits& units, std::string_view value) {
    const mpz_class number = BigInteger::Parse(value);
    const int groups = BigInteger::ThousandsGroups(value.size());
    const std::string* unit = units.FindUnit(groups);
    return unit ? BigInteger::DropGroups(number, groups) + *unit : std::string(value);
}

int CustomValueManager::Compare(std::string_view a, std::string_view b) {
    return PrintBigInteger::Compare(a, b);
}

std::string CustomValueManager::LevelingByAddition(int level, std::string_view baseValue, int bonusMultiplier,
                                                   float startCoefficient, float additionValue) {
    // Level 1 adds nothing. An addition of 1.5 at level 3 with a bonus of 2 adds 150 * 2 * 2 / 100
    // = 6.
    const mpz_class added = Scaled(additionValue, hundredths) * (level - 1) * bonusMultiplier / hundredths;
    return mpz_class(StartingValue(baseValue, startCoefficient) + added).get_str();
}

std::string CustomValueManager::LevelingByMultiple(int level, std::string_view baseValue, int bonusMultiplier,
                                                   float startCoefficient) {
    // The starting value is already rounded down here: "5" with 1.5 at level 3 and a bonus of 2
    // gives 7 * 6 = 42, not 45.
    return mpz_class(StartingValue(baseValue, startCoefficient) * level * bonusMultiplier).get_str();
}

std::string CustomValueManager::LevelingByPower(int level, std::string_view baseValue, int bonusMultiplier,
                                                float startCoefficient, float powerValue) {
    // A level below 1 makes the exponent negative, and Power throws.
    const mpz_class growth = Power(Scaled(powerValue, thousandths), level - 1);
    const mpz_class scaled = StartingValue(baseValue, startCoefficient) * growth * bonusMultiplier;
    // Dividing once at the end avoids a rounding at each level: 100 with a power of 1.5 at level 3
    // gives 100 * 1500^2 / 1000^2 = 225.
    return mpz_class(scaled / Power(thousandths, level - 1)).get_str();
}

std::string CustomValueManager::LevelingByPower(int level, std::string_view baseValue, int /*bonusMultiplier*/,
                                                float startCoefficient, float powerValue, int multi) {
    const double power = powerValue;
    // The closed form of a geometric series of multi terms: power 2, level 1 and multi 3 give (2 -
    // 16) / (1 - 2) = 14, which is 2 + 4 + 8.
    const double series = (std::pow(power, level) - std::pow(power, level + multi)) * startCoefficient / (1 - power);
    const double estimate = std::pow(10.0, std::log10(BigInteger::Parse(baseValue).get_d()) + std::log10(series));
    // A power of exactly 1 ends here, as the series becomes 0 / 0.
    if (!std::isfinite(estimate)) throw std::invalid_argument("the sum of these levels cannot be estimated");
    return mpz_class(estimate).get_str();
}
