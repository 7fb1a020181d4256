/*
 * Calculates with whole numbers of any length that travel as decimal text. The operations turn
 * their operands into mpz_class, compute exactly and print the result as text again, so nothing is
 * kept between calls. Fractions enter as whole hundredths, and the division that takes them out
 * again comes after the multiplications.
 */
#include "core/numbers/PrintBigInteger.h"

#include "core/numbers/BigInteger.h"

using BigInteger::hundredths;
using BigInteger::Power;
using BigInteger::Quotient;
using BigInteger::Scaled;

namespace {

constexpr int hundredPercent = 100;
constexpr int smallestShortened = 10000;

mpz_class Value(std::string_view text) {
    return BigInteger::Parse(text);
}

std::string Print(const mpz_class& value) {
    return value.get_str();
}

bool IsNothing(std::string_view text) {
    return text.empty() || text == "0";
}

}  // namespace

int PrintBigInteger::Compare(std::string_view a, std::string_view b) {
    return sgn(Value(a) - Value(b));
}

std::string PrintBigInteger::Add(std::string_view a, std::string_view b) {
    return Print(Value(a) + Value(b));
}

std::string PrintBigInteger::Add(const std::vector<std::string>& values) {
    mpz_class sum;
    for (const std::string& value : values) sum += Value(value);
    return Print(sum);
}

std::string PrintBigInteger::Subtract(std::string_view a, std::string_view b) {
    return Print(Value(a) - Value(b));
}

std::string PrintBigInteger::Multiple(std::string_view a, std::string_view b) {
    return Print(Value(a) * Value(b));
}

std::string PrintBigInteger::Multiple(std::string_view a, int factor) {
    return Print(Value(a) * factor);
}

std::string PrintBigInteger::Multiple(std::string_view a, float factor) {
    // Multiplying before dividing holds the truncation back to the end: 7 times 1.5 is 7 * 150 /
    // 100 = 10.
    return Print(Value(a) * Scaled(factor, hundredths) / hundredths);
}

std::string PrintBigInteger::MultipleByPercent(std::string_view a, std::string_view percent) {
    return Print(Value(a) * (Value(percent) + hundredPercent) / hundredPercent);
}

std::string PrintBigInteger::MultipleByPercent(std::string_view a, float percent) {
    constexpr int whole = hundredPercent * hundredths;
    // 12.5 percent becomes 1250 + 10000, so 200 gives 200 * 11250 / 10000 = 225.
    return Print(Value(a) * (Scaled(percent, hundredths) + whole) / whole);
}

std::string PrintBigInteger::Divide(std::string_view a, std::string_view divisor) {
    return IsNothing(a) ? "0" : Print(Quotient(Value(a), Value(divisor)));
}

std::string PrintBigInteger::Divide(std::string_view a, float divisor) {
    // Both sides count in hundredths, so 7 by 0.5 is 700 / 50 = 14. A positive divisor below 0.01
    // scales to 0 and counts as zero.
    return IsNothing(a) ? "0" : Print(Quotient(Value(a) * hundredths, Scaled(divisor, hundredths)));
}

std::string PrintBigInteger::Remainder(std::string_view a, std::string_view divisor) {
    const mpz_class value = Value(a);
    const mpz_class by = Value(divisor);
    return Print(value - Quotient(value, by) * by);
}

std::string PrintBigInteger::Pow(std::string_view a, int exponent) {
    return Print(Power(Value(a), exponent));
}

std::string PrintBigInteger::Leveling(std::string_view a, float multiplier, int exponent) {
    // Divides once, after all the powers: 5 at 1.5 and exponent 2 is 5 * 22500 / 10000 = 11, where
    // truncating at each step would give 7 and then 10.
    return Print(Value(a) * Power(Scaled(multiplier, hundredths), exponent) / Power(hundredths, exponent));
}

std::string PrintBigInteger::ParseLeveling(std::string_view a, float multiplier, int exponent) {
    return Parse(Leveling(a, multiplier, exponent));
}

std::string PrintBigInteger::Parse(std::string_view a) {
    const mpz_class value = Value(a);
    // Negative numbers of any size also leave here, as the caller's own text.
    if (value < smallestShortened) return std::string(a);
    const int groups = BigInteger::ThousandsGroups(Print(value).size());

    // Past "z" the letters run on through Unicode, and the text has to stay valid UTF-8.
    const int letter = 'a' - 1 + groups;
    std::string text = BigInteger::DropGroups(value, groups);
    if (letter < 0x80) return text + static_cast<char>(letter);
    // Two UTF-8 bytes reach up to 0x7ff; for a number too large even for that, the digits are
    // printed in full.
    if (letter < 0x800) return text + static_cast<char>(0xc0 | letter >> 6) + static_cast<char>(0x80 | (letter & 0x3f));
    return Print(value);
}
