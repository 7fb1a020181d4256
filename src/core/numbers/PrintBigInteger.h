#pragma once

#include <string>
#include <string_view>
#include <vector>

// Exact arithmetic on whole numbers held as decimal text. Every division truncates toward zero, and a float counts as
// its hundredths rounded down. A malformed operand, a zero divisor or a negative exponent throws std::invalid_argument.
class PrintBigInteger {
public:
    // -1, 0 or 1 as `a` is less than, equal to or greater than `b`.
    static int Compare(std::string_view a, std::string_view b);

    static std::string Add(std::string_view a, std::string_view b);
    static std::string Add(const std::vector<std::string>& values);
    // May be negative.
    static std::string Subtract(std::string_view a, std::string_view b);

    static std::string Multiple(std::string_view a, std::string_view b);
    static std::string Multiple(std::string_view a, int factor);
    static std::string Multiple(std::string_view a, float factor);
    // `a` raised by that many percent.
    static std::string MultipleByPercent(std::string_view a, std::string_view percent);
    static std::string MultipleByPercent(std::string_view a, float percent);

    // An empty text or "0" gives "0" whatever the divisor.
    static std::string Divide(std::string_view a, std::string_view divisor);
    static std::string Divide(std::string_view a, float divisor);
    // Has the sign of `a`.
    static std::string Remainder(std::string_view a, std::string_view divisor);

    static std::string Pow(std::string_view a, int exponent);
    // `a` times `multiplier` to the power of `exponent`.
    static std::string Leveling(std::string_view a, float multiplier, int exponent);
    static std::string ParseLeveling(std::string_view a, float multiplier, int exponent);

    // The short form with a letter: "9999", "10a", "1234a", "12b".
    static std::string Parse(std::string_view a);
};
