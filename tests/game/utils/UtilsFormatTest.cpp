// The texts Utils makes for times, money, counts and prices.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "game/utils/Utils.h"

namespace game {
namespace {

// Shared by both time tables, which differ in the function they call.
struct TimeCase {
    double seconds;
    const char* text;
};

class ToTimeFormatTest : public ::testing::TestWithParam<TimeCase> {};

// Shows the two largest units only. From an hour up the seconds are dropped: 3661 is 1 hour, 1
// minute and 1 second and gives "1h 01m".
TEST_P(ToTimeFormatTest, Formats) {
    EXPECT_EQ(Utils::ToTimeFormat(GetParam().seconds), GetParam().text);
}

// Zero and negative times give an empty text. Fractions are cut, not rounded, so 59.7 stays "59s".
// There is no day unit: 90000 / 3600 gives 25 hours.
INSTANTIATE_TEST_SUITE_P(Table, ToTimeFormatTest,
                         ::testing::Values(TimeCase{0, ""}, TimeCase{-5, ""}, TimeCase{1, "1s"},
                                           TimeCase{59, "59s"}, TimeCase{60, "01m 00s"},
                                           TimeCase{61, "01m 01s"}, TimeCase{3599, "59m 59s"},
                                           TimeCase{3600, "1h 00m"}, TimeCase{3661, "1h 01m"},
                                           TimeCase{90000, "25h 00m"}, TimeCase{59.7, "59s"}));

class ToTimeFormatCompactTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ToTimeFormatCompactTest, Formats) {
    EXPECT_EQ(Utils::ToTimeFormatCompact(GetParam().seconds), GetParam().text);
}

// Here zero is a time to show and only the negative one is blank. Hours appear from 3600 on,
// without padding, and may pass two digits: 90061 is 25 * 3600 + 60 + 1, so "25:01:01".
INSTANTIATE_TEST_SUITE_P(Table, ToTimeFormatCompactTest,
                         ::testing::Values(TimeCase{-1, ""}, TimeCase{0, "00:00"},
                                           TimeCase{5, "00:05"}, TimeCase{65, "01:05"},
                                           TimeCase{3599, "59:59"}, TimeCase{3600, "1:00:00"},
                                           TimeCase{90061, "25:01:01"},
                                           TimeCase{360000, "100:00:00"}));

TEST(UtilsFormatTest, WholeNumbersGetDigitGroups) {
    EXPECT_EQ(Utils::ToFormatString(0), "0");
    EXPECT_EQ(Utils::ToFormatString(999), "999");
    EXPECT_EQ(Utils::ToFormatString(1000), "1,000");
    EXPECT_EQ(Utils::ToFormatString(1234567), "1,234,567");
    EXPECT_EQ(Utils::ToFormatString(-1234567), "-1,234,567");
    // The smallest value has no positive counterpart in its own type, so flipping the sign before
    // grouping the digits would overflow. The 64-bit minimum below has the same problem.
    EXPECT_EQ(Utils::ToFormatString(std::numeric_limits<int>::min()), "-2,147,483,648");
    EXPECT_EQ(Utils::ToFormatString(std::numeric_limits<std::int64_t>::min()),
              "-9,223,372,036,854,775,808");
    // Too large for 32 bits, so the value must keep its full width on the way to the text.
    EXPECT_EQ(Utils::ToFormatString(std::int64_t{12345678901}), "12,345,678,901");
}

struct DoubleCase {
    double value;
    const char* text;
};

class DoubleFormatTest : public ::testing::TestWithParam<DoubleCase> {};

// Halves go away from zero, judged on the number's exact value.
TEST_P(DoubleFormatTest, RoundsToWholeNumber) {
    EXPECT_EQ(Utils::ToFormatString(GetParam().value), GetParam().text);
}

// 2.5 gives 3, where rounding halves to even would give 2. Rounding comes before grouping, so
// 999.5 gains a digit and a comma, and -0.4 loses its minus sign once it becomes zero.
INSTANTIATE_TEST_SUITE_P(Table, DoubleFormatTest,
                         ::testing::Values(DoubleCase{0.5, "1"}, DoubleCase{1.5, "2"},
                                           DoubleCase{2.5, "3"}, DoubleCase{-2.5, "-3"},
                                           DoubleCase{2.4999, "2"}, DoubleCase{-0.4, "0"},
                                           DoubleCase{999.5, "1,000"},
                                           DoubleCase{1234567.89, "1,234,568"}));

struct FloatCase {
    float value;
    const char* format;
    const char* text;
};

class FloatFormatTest : public ::testing::TestWithParam<FloatCase> {};

// The float's own value decides a rounding: 1.005f is a little below 1.005.
TEST_P(FloatFormatTest, FormatsInTheUsCulture) {
    EXPECT_EQ(Utils::ToFormatString(GetParam().value, GetParam().format), GetParam().text);
}

// N groups the digits and both letters take a number of decimals, with 2 for a bare "N"; a small
// "f" works too. 0.125f is an exact half and goes up to 0.13, but 9.995f is stored slightly below
// its written value and gives 9.99. 99.96f carries into a new digit, "100.0". An empty format and
// "R" give the shortest text.
INSTANTIATE_TEST_SUITE_P(
    Table, FloatFormatTest,
    ::testing::Values(FloatCase{1234.5f, "N0", "1,235"}, FloatCase{1234.5f, "N1", "1,234.5"},
                      FloatCase{1234.5f, "N", "1,234.50"}, FloatCase{0.125f, "F2", "0.13"},
                      FloatCase{1.005f, "F2", "1.00"}, FloatCase{0.135f, "F2", "0.14"},
                      FloatCase{2.5f, "F0", "3"}, FloatCase{-2.5f, "F0", "-3"},
                      FloatCase{-0.001f, "F2", "0.00"}, FloatCase{9.995f, "F2", "9.99"},
                      FloatCase{99.95f, "F1", "99.9"}, FloatCase{99.96f, "F1", "100.0"},
                      FloatCase{9.75f, "F1", "9.8"}, FloatCase{0.2f, "", "0.2"},
                      FloatCase{1.0f, "R", "1"}, FloatCase{12.5f, "f3", "12.500"}));

// A format that is not understood raises no error; the number is written as with an empty format.
TEST(UtilsFormatTest, UnknownFloatFormatFallsBackToTheShortestText) {
    EXPECT_EQ(Utils::ToFormatString(0.5f, "Q7"), "0.5");
}

TEST(UtilsFormatTest, QuantityAndCountTexts) {
    EXPECT_EQ(Utils::ToQuantityString(5), "x5");
    EXPECT_EQ(Utils::ToQuantityString(12000), "x12,000");
    // The second number is a minimum width filled with zeros. It never cuts digits, so 1234 keeps
    // all four at width 3.
    EXPECT_EQ(Utils::ToCountFormat(7, 3), "007");
    EXPECT_EQ(Utils::ToCountFormat(1234, 3), "1234");
    EXPECT_EQ(Utils::ToCountFormat(5, 0), "5");
}

// The currency code decides the symbol, its side, the separators and the decimals. VND and JPY
// have no decimals, so 120.4 becomes 120. An unknown code is written after the amount, with two
// decimals.
TEST(UtilsFormatTest, PricesInTheirCurrency) {
    EXPECT_EQ(Utils::ToPriceString(1234.5, "USD"), "$1,234.50");
    EXPECT_EQ(Utils::ToPriceString(0.99, "USD"), "$0.99");
    EXPECT_EQ(Utils::ToPriceString(1234.5, "EUR"), "1.234,50 €");
    EXPECT_EQ(Utils::ToPriceString(25000, "VND"), "25.000 ₫");
    EXPECT_EQ(Utils::ToPriceString(120.4, "JPY"), "¥120");
    EXPECT_EQ(Utils::ToPriceString(3.5, "XYZ"), "3.50 XYZ");
}

// Tiers count from zero, so 0 is "I" and 3 is "IV". Values outside 0 to 3, on either side, give an
// empty text.
TEST(UtilsFormatTest, TierNumerals) {
    EXPECT_EQ(Utils::GetRomanNumeralsForShipTier(0), "I");
    EXPECT_EQ(Utils::GetRomanNumeralsForShipTier(3), "IV");
    EXPECT_EQ(Utils::GetRomanNumeralsForShipTier(4), "");
    EXPECT_EQ(Utils::GetRomanNumeralsForShipTier(-1), "");
}

}  // namespace
}  // namespace game
