/*
 * Checks DateTime's text forms, parsing, calendar fields, clamping arithmetic and conversion
 * between UTC and local time. The fixture installs a manual clock as the current one, so both
 * "now" and the local offset are fixed and local results can be written out as constants.
 * Comparing two DateTime values ignores their kind, which is why the tests check Kind()
 * separately.
 */
#include "engine/base/DateTime.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/ManualClock.h"

namespace engine {
namespace {

// Installs a manual clock at 2024-03-05T06:07:08Z, seven hours ahead of UTC.
class DateTimeTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a test may advance clock_ or change its
    // offset without affecting the next. Stderr output is off because some tests provoke warnings.
    void SetUp() override {
        Clock::SetCurrent(&clock_);
        Log::SetStderrEnabled(false);
        Log::ClearRecent();
    }
    // The current clock is a pointer to a member of this fixture, so it has to be unset before the
    // fixture is destroyed. Null brings back the system clock.
    void TearDown() override {
        Clock::SetCurrent(nullptr);
        Log::SetStderrEnabled(true);
    }

    ManualClock clock_{DateTime(2024, 3, 5, 6, 7, 8, DateTimeKind::Utc), TimeSpan(7, 0, 0)};
};

TEST_F(DateTimeTest, IsoTextRoundTripsForEachKind) {
    struct Case {
        DateTime value;
        const char* text;
    };
    const int64_t fraction = 1234567;
    // A tick is 100 ns, so 1234567 ticks print as .1234567. Trailing zeros are dropped: 10 ticks
    // become .000001 and 500 ms become .5. The kind decides the ending: Z for UTC, the clock's
    // offset for local, nothing for unspecified.
    const Case cases[] = {
        {DateTime(DateTime(2024, 3, 5, 6, 7, 8).Ticks() + fraction, DateTimeKind::Utc),
         "2024-03-05T06:07:08.1234567Z"},
        {DateTime(2024, 3, 5, 13, 7, 8, DateTimeKind::Local), "2024-03-05T13:07:08+07:00"},
        {DateTime(2024, 3, 5, 13, 7, 8, 500, DateTimeKind::Unspecified), "2024-03-05T13:07:08.5"},
        {DateTime(DateTime(1999, 12, 31, 23, 59, 59).Ticks() + 10, DateTimeKind::Utc),
         "1999-12-31T23:59:59.000001Z"},
        {DateTime::MinValue(), "0001-01-01T00:00:00"},
        {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToIsoString(), c.text);
        const auto parsed = DateTime::TryParseIso(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->Ticks(), c.value.Ticks()) << c.text;
        EXPECT_EQ(parsed->Kind(), c.value.Kind()) << c.text;
        EXPECT_EQ(parsed->ToIsoString(), c.text);
    }
}

TEST_F(DateTimeTest, LocalTextCarriesTheDeviceOffset) {
    // 06:07:08 UTC less 3:30 is 02:37:08. The UTC text doesn't depend on the offset.
    clock_.SetLocalOffset(-TimeSpan(3, 30, 0));
    EXPECT_EQ(DateTime::Now().ToIsoString(), "2024-03-05T02:37:08-03:30");
    EXPECT_EQ(DateTime::UtcNow().ToIsoString(), "2024-03-05T06:07:08Z");
}

TEST_F(DateTimeTest, ParsingConvertsOtherOffsetsToLocalTime) {
    // 10:00 at +02:00 is 08:00 UTC, which the clock's +07:00 turns into 15:00. The offset in the
    // text is not kept.
    const auto parsed = DateTime::TryParseIso("2024-01-01T10:00:00+02:00");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Local);
    EXPECT_EQ(parsed->ToIsoString(), "2024-01-01T15:00:00+07:00");
    // The offset may lack its colon or its minutes. Here 10:00 at -0100 is 11:00 UTC, so 18:00
    // local; +07 equals the clock's own offset and leaves the hour at 10.
    EXPECT_EQ(DateTime::TryParseIso("2024-01-01T10:00:00-0100")->ToIsoString(),
              "2024-01-01T18:00:00+07:00");
    EXPECT_EQ(DateTime::TryParseIso("2024-01-01T10:00:00+07")->Hour(), 10);
}

TEST_F(DateTimeTest, ParsingIsTolerantOfMissingParts) {
    EXPECT_EQ(DateTime::TryParseIso("2024-01-01T10:00:00")->Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTime::TryParseIso("2024-01-01T10:20"), DateTime(2024, 1, 1, 10, 20, 0));
    EXPECT_EQ(DateTime::TryParseIso("2024-01-01"), DateTime(2024, 1, 1));
    // Digits beyond the tick are dropped.
    EXPECT_EQ(DateTime::TryParseIso("2024-01-01T00:00:00.123456789Z")->Ticks() % 10'000'000,
              1234567);
    // Among the refused: a year alone, fields out of range (29 February 2023, hour 24), a dot or
    // sign with nothing after it, a trailing space, an offset of 15 hours, and offset minutes cut
    // short.
    for (const char* bad :
         {"", "2024", "2024-13-01T00:00:00", "2023-02-29T00:00:00", "2024-01-01T24:00:00",
          "2024-01-01T00:00:00.", "2024-01-01T00:00:00+", "2024-01-01T00:00:00X",
          "2024-01-01T00:00:00Z ", "2024-01-01T00:00:00+15:00", "24-01-01T00:00:00",
          "2024-01-01T00:00:00+07:0"}) {
        EXPECT_FALSE(DateTime::TryParseIso(bad).has_value()) << bad;
    }
}

TEST_F(DateTimeTest, ArithmeticAtTheEndsClamps) {
    const DateTime min = DateTime::MinValue();
    // The minimum is tick 0. Results beyond either end stay at that end instead of wrapping, even
    // for arguments such as the smallest int64 or minus infinity, whose plain sum or conversion
    // would overflow.
    EXPECT_EQ(min.AddDays(-1), min);
    EXPECT_EQ(min.AddTicks(std::numeric_limits<int64_t>::min()), min);
    EXPECT_EQ(min - TimeSpan::MaxValue(), min);
    EXPECT_EQ(min + TimeSpan::MinValue(), min);
    EXPECT_EQ(min.AddSeconds(-std::numeric_limits<double>::infinity()), min);
    EXPECT_EQ(min.AddHours(std::numeric_limits<double>::quiet_NaN()), min);
    // Fractions of a millisecond count: 1.5 ms is 15,000 ticks.
    EXPECT_EQ(min.AddMilliseconds(1.5).Ticks(), 15'000);
    const DateTime max = DateTime::MaxValue();
    EXPECT_EQ(max.AddDays(1), max);
    EXPECT_EQ(max + TimeSpan::MaxValue(), max);
    // The widest possible difference still fits a TimeSpan, in both directions.
    EXPECT_EQ((max - min).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ((min - max).Ticks(), -DateTime::MaxTicks);
    // A local minimum date seen from UTC ahead of it stays the minimum.
    EXPECT_EQ(DateTime(0, DateTimeKind::Local).ToUniversalTime(), min);
    // Adding the clock's seven hours would pass the last tick, so the result is held there.
    EXPECT_EQ(DateTime(DateTime::MaxTicks, DateTimeKind::Utc).ToLocalTime(), max);
}

TEST_F(DateTimeTest, CalendarFieldsAcrossLeapYears) {
    struct Case {
        int year, month, day;
        int dayOfYear;
        DayOfWeek weekday;
        bool leap;
    };
    // 1900 and 2100 divide by 100 but not by 400, so they are not leap years and 1 March is day
    // 60. In 1600 and 2000 the 400 rule applies, and in 2000 day 60 is 29 February.
    const Case cases[] = {
        {1, 1, 1, 1, DayOfWeek::Monday, false},        {1600, 12, 31, 366, DayOfWeek::Sunday, true},
        {1900, 3, 1, 60, DayOfWeek::Thursday, false},  {2000, 2, 29, 60, DayOfWeek::Tuesday, true},
        {2023, 12, 31, 365, DayOfWeek::Sunday, false}, {2024, 2, 29, 60, DayOfWeek::Thursday, true},
        {2024, 12, 31, 366, DayOfWeek::Tuesday, true}, {2100, 3, 1, 60, DayOfWeek::Monday, false},
        {9999, 12, 31, 365, DayOfWeek::Friday, false},
    };
    for (const Case& c : cases) {
        // Every time field has a different value, so two swapped fields would show up.
        const DateTime d(c.year, c.month, c.day, 13, 14, 15, 16);
        EXPECT_EQ(d.Year(), c.year);
        EXPECT_EQ(d.Month(), c.month);
        EXPECT_EQ(d.Day(), c.day);
        EXPECT_EQ(d.Hour(), 13);
        EXPECT_EQ(d.Minute(), 14);
        EXPECT_EQ(d.Second(), 15);
        EXPECT_EQ(d.Millisecond(), 16);
        EXPECT_EQ(d.DayOfYear(), c.dayOfYear) << c.year;
        EXPECT_EQ(d.DayOfWeek(), c.weekday) << c.year;
        EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(d.Date(), DateTime(c.year, c.month, c.day));
        EXPECT_EQ(d.TimeOfDay(), TimeSpan(0, 13, 14, 15, 16));
    }
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    // A month outside 1 to 12 gives 0 days rather than an error.
    EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1));
    // 23:00 plus 1.5 hours carries through day, month and year.
    EXPECT_EQ(DateTime(2023, 12, 31, 23, 0, 0).AddHours(1.5), DateTime(2024, 1, 1, 0, 30, 0));
}

TEST_F(DateTimeTest, InvalidFieldsAreRefusedOrClamped) {
    // TryCreate returns nothing for a field out of range, here a day, a year and a millisecond
    // count.
    EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29).has_value());
    EXPECT_FALSE(DateTime::TryCreate(0, 1, 1).has_value());
    EXPECT_FALSE(DateTime::TryCreate(2023, 1, 1, 0, 0, 0, 1000).has_value());
    // The constructor can't refuse, so it moves the bad field to the nearest valid value and logs
    // a warning: 30 February 2023 becomes the 28th, year 10000 becomes 9999.
    EXPECT_EQ(DateTime(2023, 2, 30), DateTime(2023, 2, 28));
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "out of range"));
    EXPECT_EQ(DateTime(10000, 1, 1), DateTime(9999, 1, 1));
}

TEST_F(DateTimeTest, KindConversionsGoThroughTheClock) {
    // 20:00 UTC plus seven hours is 03:00 on the next day, so the conversion has to carry the date
    // as well.
    const DateTime utc(2024, 6, 1, 20, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local, DateTime(2024, 6, 2, 3, 0, 0));
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(utc.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // Unspecified counts as local going to UTC and as UTC going to local.
    const DateTime unspecified(2024, 6, 1, 20, 0, 0);
    EXPECT_EQ(unspecified.ToUniversalTime(), DateTime(2024, 6, 1, 13, 0, 0));
    EXPECT_EQ(unspecified.ToLocalTime(), DateTime(2024, 6, 2, 3, 0, 0));
}

TEST_F(DateTimeTest, NowFollowsTheInstalledClock) {
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 5, 6, 7, 8));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    // 06:07:08 UTC plus the seven-hour offset.
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 5, 13, 7, 8));
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 3, 5));
    clock_.Advance(TimeSpan(1, 0, 0, 0));
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 6, 13, 7, 8));
    EXPECT_EQ(clock_.Elapsed(), TimeSpan(1, 0, 0, 0));
    // A negative advance doesn't reduce Elapsed(), which stays at one day.
    clock_.Advance(-TimeSpan(0, 1, 0, 0));
    EXPECT_EQ(clock_.Elapsed(), TimeSpan(1, 0, 0, 0));

    // Without an installed clock the system clock answers. Its time isn't known here, so it is
    // only compared with a past date. TearDown sets null again, which changes nothing.
    Clock::SetCurrent(nullptr);
    EXPECT_GT(DateTime::UtcNow(), DateTime(2024, 1, 1));
    EXPECT_EQ(&Clock::Current(), &Clock::System());
}

TEST_F(DateTimeTest, CustomFormats) {
    // 1,230,000 ticks are 0.123 s.
    const DateTime d(DateTime(2024, 3, 5, 14, 7, 8).Ticks() + 1'230'000, DateTimeKind::Utc);
    EXPECT_EQ(d.ToString("yyyy-MM-dd"), "2024-03-05");
    EXPECT_EQ(d.ToString("d/M/yy HH:mm:ss.fff"), "5/3/24 14:07:08.123");
    EXPECT_EQ(d.ToString("h:mm tt"), "2:07 PM");
    EXPECT_EQ(d.ToString("ddd, dd MMM yyyy"), "Tue, 05 Mar 2024");
    EXPECT_EQ(d.ToString("dddd MMMM"), "Tuesday March");
    // Quoted text and a character after a backslash are copied as they are; the unescaped d gives
    // the day.
    EXPECT_EQ(d.ToString("'day' d\\d"), "day 5d");
    // F drops trailing zeros where f prints a fixed number of digits. When no digit is left, as in
    // the next check, the point goes too.
    EXPECT_EQ(d.ToString("ss.FFFFFFF"), "08.123");
    EXPECT_EQ(DateTime(2024, 3, 5).ToString("ss.FFF"), "00");
    EXPECT_EQ(d.ToString("HH:mmK"), "14:07Z");

    EXPECT_EQ(DateTime::TryParseExact("2024-03-05", "yyyy-MM-dd"), DateTime(2024, 3, 5));
    EXPECT_EQ(DateTime::TryParseExact("05.03.2024 14:07", "dd.MM.yyyy HH:mm"),
              DateTime(2024, 3, 5, 14, 7, 0));
    // Exact parsing wants both digits of MM, a date that exists, and no text left over.
    EXPECT_FALSE(DateTime::TryParseExact("2024-3-05", "yyyy-MM-dd").has_value());
    EXPECT_FALSE(DateTime::TryParseExact("2024-02-30", "yyyy-MM-dd").has_value());
    EXPECT_FALSE(DateTime::TryParseExact("2024-03-05x", "yyyy-MM-dd").has_value());
}

}  // namespace
}  // namespace engine
