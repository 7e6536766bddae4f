// A signed duration in 100-nanosecond ticks. Arithmetic saturates at MinValue/MaxValue instead of
// wrapping.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 600'000'000;
    static constexpr int64_t TicksPerHour = 36'000'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }

    // Rounded to the nearest tick; out-of-range values saturate and NaN gives zero.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    constexpr int64_t Ticks() const { return ticks_; }
    // Whole parts, each carrying the sign of the span (like -1.02:03:04 -> Hours() == -2).
    int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    TimeSpan Duration() const;
    TimeSpan Negate() const;
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;

    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
    TimeSpan operator-() const { return Negate(); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    friend TimeSpan operator*(TimeSpan a, double factor);
    friend TimeSpan operator/(TimeSpan a, double divisor);

    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

    // "[-][d.]hh:mm:ss[.fffffff]": the day part only when non-zero, seven fraction digits only
    // when there is a fraction ("00:00:00", "1.02:03:04.5000000", "-00:00:01").
    std::string ToString() const;
    // Reads that form; also "d" alone, "hh:mm" and 1 to 7 fraction digits.
    static std::optional<TimeSpan> TryParse(std::string_view text);

private:
    int64_t ticks_ = 0;
};

}  // namespace engine
