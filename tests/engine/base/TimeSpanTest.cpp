/*
 * Pins down a time span counted in ticks of 100 ns: its text form and the parser that reads it
 * back, the signed parts, and the conversions from double. Results beyond the range are expected
 * to stop at the smallest or largest value instead of wrapping around.
 */
#include "engine/base/TimeSpan.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(TimeSpan, TextInTheConstantForm) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // Days appear only when they are not zero, and a fraction is either absent or seven digits
    // long: 5 ms are 50,000 ticks, written .0050000. The smallest value lies one tick further from
    // zero than the largest, so its text cannot be parsed as a positive number and then negated.
    const Case cases[] = {
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan::FromSeconds(1.5), "00:00:01.5000000"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan(0, 23, 59, 59), "23:59:59"},
        {TimeSpan(1, 2, 3, 4), "1.02:03:04"},
        {-TimeSpan(1, 2, 3, 4, 5), "-1.02:03:04.0050000"},
        {TimeSpan::FromSeconds(-1), "-00:00:01"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.ToString(), c.text);
        const auto parsed = TimeSpan::TryParse(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.span) << c.text;
    }
}

TEST(TimeSpan, ParsingLooserFormsAndRefusals) {
    // A lone number means days, while two fields are hours and minutes.
    EXPECT_EQ(TimeSpan::TryParse("3"), TimeSpan(3, 0, 0, 0));
    EXPECT_EQ(TimeSpan::TryParse("01:30"), TimeSpan(1, 30, 0));
    EXPECT_EQ(TimeSpan::TryParse("00:00:00.5"), TimeSpan::FromMilliseconds(500));
    // Fields must have two digits and stay below 24 or 60, and an eighth fraction digit would be
    // finer than a tick.
    for (const char* bad : {"", "-", "1:2:3", "24:00:00", "00:60:00", "00:00:60", "00:00:00.",
                            "00:00:00.12345678", "1.2:03:04x", "abc"}) {
        EXPECT_FALSE(TimeSpan::TryParse(bad).has_value()) << bad;
    }
}

TEST(TimeSpan, PartsCarryTheSign) {
    const TimeSpan span = -TimeSpan(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), -1);
    EXPECT_EQ(span.Hours(), -2);
    EXPECT_EQ(span.Minutes(), -3);
    EXPECT_EQ(span.Seconds(), -4);
    EXPECT_EQ(span.Milliseconds(), -5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30, 0).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30, 0).TotalMinutes(), 90.0);
}

TEST(TimeSpan, FromDoublesRoundToTheTickAndSaturate) {
    EXPECT_EQ(TimeSpan::FromSeconds(0.29).Ticks(), 2'900'000);
    // A third of a minute is 20 s, at 10,000,000 ticks each.
    EXPECT_EQ(TimeSpan::FromMinutes(1.0 / 3.0).Ticks(), 200'000'000);
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromDays(-1e300), TimeSpan::MinValue());
    EXPECT_EQ(TimeSpan::FromHours(std::numeric_limits<double>::quiet_NaN()), TimeSpan::Zero());
}

TEST(TimeSpan, ArithmeticSaturates) {
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
    // The positive counterpart of the smallest value does not exist, so negation gives the
    // largest, one tick less.
    EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue().Duration(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MaxValue() * 2.0, TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan(10) * 1.5, TimeSpan(15));
    EXPECT_EQ(TimeSpan(0, 0, 0, 1) / 4.0, TimeSpan::FromMilliseconds(250));
    EXPECT_LT(TimeSpan(1), TimeSpan(2));
    // Unlike the parser, the constructor accepts 25 hours and carries them into a day.
    EXPECT_EQ(TimeSpan(25, 0, 0), TimeSpan(1, 1, 0, 0));
}

}  // namespace
}  // namespace engine
