#pragma once

#include <string>
#include <string_view>

#include "core/singleton/Singleton.h"

class IValueUnits;

// Shows amounts short, with the authored units, and computes the level curves. Errors are as in PrintBigInteger.
class CustomValueManager final : public Singleton<CustomValueManager> {
public:
    static void Describe(Schema<CustomValueManager>& schema);

    // Two to four digits and a unit; the amount as it is where the table has no row for its size.
    std::string Parse(std::string_view value) const;
    static std::string Parse(const IValueUnits& units, std::string_view value);

    static int Compare(std::string_view a, std::string_view b);

    // Every curve starts from baseValue x startCoefficient, at level 1.
    static std::string LevelingByAddition(int level, std::string_view baseValue, int bonusMultiplier,
                                          float startCoefficient, float additionValue);
    static std::string LevelingByMultiple(int level, std::string_view baseValue, int bonusMultiplier,
                                          float startCoefficient);
    static std::string LevelingByPower(int level, std::string_view baseValue, int bonusMultiplier,
                                       float startCoefficient, float powerValue);
    // An estimate of the sum of `multi` successive levels of the power curve, without the bonus.
    static std::string LevelingByPower(int level, std::string_view baseValue, int bonusMultiplier,
                                       float startCoefficient, float powerValue, int multi);

private:
    IValueUnits* unitTemplate = nullptr;  // The content's template of units.
};
