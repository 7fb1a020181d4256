#include "core/numbers/BigInteger.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

namespace BigInteger {

mpz_class Parse(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    std::string_view digits = text.substr(0, text.find_last_not_of(blanks) + 1);
    digits.remove_prefix(std::min(digits.find_first_not_of(blanks), digits.size()));
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) digits.remove_prefix(1);

    // GMP by itself would skip blanks between the digits.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
    }
    mpz_class value(std::string(digits), 10);
    if (negative) value = -value;
    return value;
}

mpz_class Scaled(float factor, int scale) {
    // The product stays in single precision, so that 0.29 gives 29 hundredths as prices expect, but the whole number
    // is not bounded to 32 bits: a late building's yield rises by more than 21 million coins a level.
    const float scaled = std::floor(factor * static_cast<float>(scale));
    if (!std::isfinite(scaled)) throw std::invalid_argument(fmt::format("the factor {} is not a number", factor));
    return mpz_class(static_cast<double>(scaled));
}

mpz_class Quotient(const mpz_class& dividend, const mpz_class& divisor) {
    if (divisor == 0) throw std::invalid_argument("division by zero");
    return dividend / divisor;
}

mpz_class Power(const mpz_class& base, int exponent) {
    if (exponent < 0) throw std::invalid_argument(fmt::format("the exponent {} is negative", exponent));
    mpz_class result;
    mpz_pow_ui(result.get_mpz_t(), base.get_mpz_t(), static_cast<unsigned long>(exponent));
    return result;
}

int ThousandsGroups(std::size_t length) {
    return (static_cast<int>(length) - 2) / 3;
}

std::string DropGroups(const mpz_class& value, int groups) {
    return Quotient(value, Power(thousandths, groups)).get_str();
}

}  // namespace BigInteger
