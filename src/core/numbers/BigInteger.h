#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

// What the two public classes of this folder compute with. Amounts leave the folder as text, never in this form.
namespace BigInteger {

inline constexpr int hundredths = 100;
inline constexpr int thousandths = 1000;

// Digits with an optional sign and blanks around them; throws for anything else.
mpz_class Parse(std::string_view text);
// A factor as a whole number of 1/scale, rounded down in single precision: 1.05 is 104 hundredths. Prices depend on it.
// Throws for infinity and NaN.
mpz_class Scaled(float factor, int scale);
// Truncates toward zero; throws for a zero divisor.
mpz_class Quotient(const mpz_class& dividend, const mpz_class& divisor);
// Throws for a negative exponent.
mpz_class Power(const mpz_class& base, int exponent);

// How many groups of three digits the short form drops from a text that long, leaving two to four digits.
int ThousandsGroups(std::size_t length);
std::string DropGroups(const mpz_class& value, int groups);

}  // namespace BigInteger
