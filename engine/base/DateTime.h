// A calendar date and time: 100-nanosecond ticks since 0001-01-01T00:00:00 plus a kind.
// Arithmetic never leaves [MinValue, MaxValue]: results beyond either end are clamped to it.
// Comparison and subtraction look at the ticks only, whatever the kinds.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    // 9999-12-31T23:59:59.9999999
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    // Ticks of 1970-01-01T00:00:00.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // The minimum date, unspecified kind.
    constexpr DateTime() = default;
    // Ticks outside [MinTicks, MaxTicks] are clamped.
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks < MinTicks ? MinTicks : (ticks > MaxTicks ? MaxTicks : ticks)),
          kind_(kind) {}
    // Fields out of range (month 13, February 30, hour 24...) are clamped into range with a
    // warning in the log; use TryCreate to refuse them instead.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0,
                                             int minute = 0, int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(MinTicks); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }

    // From the current clock (Clock::Current()).
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();

    static bool IsLeapYear(int year);
    // 0 for a year outside 1..9999 or a month outside 1..12.
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) {
        return DateTime(value.ticks_, kind);
    }

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const {
        return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
    }
    engine::DayOfWeek DayOfWeek() const;
    // 1 to 366.
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(int64_t ticks) const;
    // Fractions are kept to the tick.
    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMilliseconds(double milliseconds) const;
    TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime Subtract(TimeSpan span) const { return AddTicks(-span.Ticks()); }

    friend DateTime operator+(DateTime d, TimeSpan s) { return d.Add(s); }
    friend DateTime operator-(DateTime d, TimeSpan s) { return d.Subtract(s); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan s) { return *this = Add(s); }
    DateTime& operator-=(TimeSpan s) { return *this = Subtract(s); }

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

    // Through the current clock's offset. Unspecified counts as local for ToUniversalTime and as
    // UTC for ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // "yyyy-MM-ddTHH:mm:ss", then a dot and up to seven fraction digits without trailing zeros
    // (nothing when the fraction is zero), then "Z" for UTC, the local offset "+hh:mm"/"-hh:mm"
    // for local, nothing for unspecified.
    std::string ToIsoString() const;
    // Reads that form; the fraction and the suffix may be missing. A time with an offset becomes
    // a local time (converted to the current clock's offset), "Z" a UTC time, no suffix an
    // unspecified one.
    static std::optional<DateTime> TryParseIso(std::string_view text);

    // Custom formats: yyyy yy MM M dd d HH H hh h mm m ss s f..fffffff tt, 'quoted' literals and
    // \-escaped characters; any other character is copied.
    std::string ToString(std::string_view format) const;
    // Fixed-width numeric formats only: yyyy MM dd HH mm ss fff and literal characters.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                                 DateTimeKind kind = DateTimeKind::Unspecified);

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
