/*
 * Checks arithmetic on whole numbers of any length held as decimal text, and the level curves and
 * short forms built on it. The expected strings pin down each rounding step, because factors are
 * cut to hundredths in single precision and a more precise calculation would give other amounts.
 * ExpectAll compares pairs of actual and expected text and names a failing pair by its row,
 * counted from 0.
 */
#include <limits>

#include "GameBuilder/templates/CustomValueTemplate.h"
#include "core/numbers/CustomValueManager.h"
#include "core/numbers/PrintBigInteger.h"
#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

namespace {

using Big = PrintBigInteger;
using Curves = CustomValueManager;
using BigNumberTest = EngineTest;

void ExpectAll(std::initializer_list<std::pair<std::string, std::string>> results) {
    int row = 0;
    for (const auto& [actual, expected] : results) EXPECT_EQ(actual, expected) << "row " << row++;
}

TEST_F(BigNumberTest, FactorsAreFlooredInSinglePrecisionAndDivisionsTruncate) {
    // 1.05f times 100 is just under 105 in single precision and is floored to 104, so 1000 becomes
    // 1040. 0.29f times 100 rounds to exactly 29 and gives 290. Dividing 1001 by 1.5f is 100100 /
    // 150, cut to 667.
    ExpectAll({
        {Big::Multiple("1234", 1.5f), "1851"},
        {Big::Multiple("1000", 0.29f), "290"},
        {Big::Multiple("1000", 1.05f), "1040"},
        {Big::Multiple("1000", 7), "7000"},
        {Big::MultipleByPercent("200", "15"), "230"},
        {Big::MultipleByPercent("200", 12.5f), "225"},
        {Big::Divide("1001", 1.5f), "667"},
        {Big::Divide("-1001", "2"), "-500"},
        {Big::Remainder("-7", "3"), "-1"},
        {Big::Add(" +007 ", "-2"), "5"},
        {Big::Add({}), "0"},
        {Big::Pow("2", 64), "18446744073709551616"},
        {Curves::LevelingByAddition(10, "1000", 2, 1.2f, 0.5f), "1209"},
        {Curves::LevelingByMultiple(3, "100", 2, 1.5f), "900"},
        {Curves::LevelingByPower(10, "1000", 1, 1, 1.07f), "1838"},
        {Curves::LevelingByPower(1, "100", 3, 1.05f, 2), "312"},
        {Curves::LevelingByPower(1, "1001", 1, 1, 1.5f, 2), "3753"},
    });
    // Compares values, not texts: as text "9" would come after "10", and "010" would differ from
    // "10".
    EXPECT_EQ(Big::Compare("9", "10"), -1);
    EXPECT_EQ(Big::Compare("010", "10"), 0);
    EXPECT_EQ(Big::Compare("99999999999999999999999", "1"), 1);
}

// The expected values were worked out with Python's integers.
TEST_F(BigNumberTest, HundredDigitAmountsAreExact) {
    const std::string huge =
        "123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890"
        "1234567890";
    const std::string large = "98765432109876543210987654321098765432107";
    // These lengths are far beyond built-in number types, so a detour through one would lose
    // digits. The row with 1.05f is again the amount times 104 / 100.
    ExpectAll({
        {Big::Add(huge, large),
         "123456789012345678901234567890123456789012345678901234567899999999999999999999999999999999"
         "9999999997"},
        {Big::Subtract(large, huge),
         "-12345678901234567890123456789012345678901234567890123456788024691357802469135780246913578"
         "02469135783"},
        {Big::Multiple(huge, large),
         "121932631137021795226185032733866788594507956103680795610368079561036807956103680795610368"
         "079561036795762840567093430845461057763421277244230"},
        {Big::Divide(huge, large), "12499999886093750001423828124982202148438086535641310617522"},
        {Big::Remainder(huge, large), "32137571929335021841358033617533898989036"},
        {Big::Multiple(huge, 1.05f),
         "128395060572839506057283950605728395060572839506057283950605728395060572839506057283950605"
         "7283950605"},
        {Big::Leveling(large, 1.15f, 300), "159939993578901306259350328418988456659113809832081254884183"},
        {Curves::LevelingByPower(1000, large, 3, 1.2f, 1.012f), "19829506424833805991134044295176923121807766505"},
    });
}

// A factor past 32 bits once it is scaled still counts, rounded to single precision: the last buildings' yields rise
// by over a billion coins a level.
TEST_F(BigNumberTest, FactorsBeyondThirtyTwoBitsWhenScaledStillCount) {
    // 1e9f times 100 is 99999997952 in single precision. Five times that, divided by 100 and
    // truncated, is 4999999897.
    ExpectAll({
        {Big::Multiple("5", 1e9f), "4999999897"},
        {Curves::LevelingByAddition(100, "5199903066", 8, 1, 1299975766.0f), "1034780722726"},
    });
}

TEST_F(BigNumberTest, BadOperandsAreErrorsButNothingDividesToZero) {
    for (const char* bad : {"", " ", "-", "1 2", "1.5", "1e3", "0x10", "12a", "--1"}) {
        EXPECT_THROW(Big::Add("1", bad), std::invalid_argument) << bad;
    }
    EXPECT_THROW(Big::Divide("5", "0"), std::invalid_argument);
    // 0.009f is less than one hundredth, so it is floored to 0 and counts as a division by zero.
    EXPECT_THROW(Big::Divide("5", 0.009f), std::invalid_argument);
    EXPECT_THROW(Big::Remainder("5", "0"), std::invalid_argument);
    EXPECT_THROW(Big::Multiple("5", std::numeric_limits<float>::infinity()), std::invalid_argument);
    EXPECT_THROW(Big::Multiple("5", std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(Curves::LevelingByPower(0, "5", 1, 1, 2), std::invalid_argument);
    // An empty or zero dividend gives "0" before the divisor is looked at, so even "junk" passes.
    ExpectAll({{Big::Divide("", "junk"), "0"}, {Big::Divide("0", "0"), "0"}, {Big::Divide("0", 0.0f), "0"}});
}

TEST_F(BigNumberTest, ShortFormsKeepTwoToFourDigits) {
    const auto& units = Assets::Get<CustomValueTemplate>("Database/Templates/amount-units");
    // Up to four digits stay as they are, leading zeros included. Beyond that, groups of three
    // digits are cut off without rounding until at most four remain: 12345678 loses two groups and
    // becomes 12b. 42 with 78 zeros loses 26 groups, which is the letter z.
    const std::pair<std::string, std::string> forms[] = {
        {"5", "5"},           {"0099", "0099"},    {"9999", "9999"},        {"10000", "10a"},
        {"1234567", "1234a"}, {"12345678", "12b"}, {"1000000000", "1000b"}, {"42" + std::string(78, '0'), "42z"},
    };
    for (const auto& [amount, shown] : forms) {
        EXPECT_EQ(Big::Parse(amount), shown);
        EXPECT_EQ(Curves::Parse(units, amount), shown);
    }
    // 400 digits need more groups than the table has units, and the amount comes back unshortened.
    const std::string beyondTheTable(400, '7');
    EXPECT_EQ(Curves::Parse(units, beyondTheTable), beyondTheTable);
}

}  // namespace
