/*
 * Builds, scales, prints and parses durations held as one signed 64-bit tick count. Arithmetic
 * goes through the saturating helpers, so results stop at the ends of the range instead of
 * wrapping. TryParse reads the text that ToString writes, plus shorter forms, by consuming a view
 * from the front.
 */
#include "engine/base/TimeSpan.h"

#include <cmath>
#include <cstdio>

#include "engine/base/SaturatingMath.h"

namespace engine {

namespace {

TimeSpan FromDouble(double value, int64_t ticksPerUnit) {
    return TimeSpan(SaturatingTicks(value * static_cast<double>(ticksPerUnit)));
}

// Reads at most maxDigits and leaves any further digits in text, where the caller's next check
// rejects them. On failure text is not advanced, but value has been overwritten.
bool ParseDigits(std::string_view& text, int minDigits, int maxDigits, int64_t& value,
                 int* count = nullptr) {
    int digits = 0;
    value = 0;
    while (digits < maxDigits && digits < static_cast<int>(text.size()) && text[digits] >= '0' &&
           text[digits] <= '9') {
        value = value * 10 + (text[digits] - '0');
        ++digits;
    }
    if (digits < minDigits) return false;
    text.remove_prefix(digits);
    if (count) *count = digits;
    return true;
}

bool Consume(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    int64_t total = SaturatingMul(days, TicksPerDay);
    total = SaturatingAdd(total, SaturatingMul(hours, TicksPerHour));
    total = SaturatingAdd(total, SaturatingMul(minutes, TicksPerMinute));
    total = SaturatingAdd(total, SaturatingMul(seconds, TicksPerSecond));
    total = SaturatingAdd(total, SaturatingMul(milliseconds, TicksPerMillisecond));
    ticks_ = total;
}

TimeSpan TimeSpan::FromDays(double value) {
    return FromDouble(value, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double value) {
    return FromDouble(value, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return FromDouble(value, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return FromDouble(value, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return FromDouble(value, TicksPerMillisecond);
}

TimeSpan TimeSpan::Duration() const {
    return ticks_ < 0 ? Negate() : *this;
}

TimeSpan TimeSpan::Negate() const {
    // The lowest value has no positive counterpart, so it becomes the highest, one tick short.
    return TimeSpan(ticks_ == INT64_MIN ? INT64_MAX : -ticks_);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    return TimeSpan(SaturatingAdd(ticks_, other.ticks_));
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    return TimeSpan(SaturatingSub(ticks_, other.ticks_));
}

TimeSpan operator*(TimeSpan a, double factor) {
    // Passing through double loses single ticks beyond 2^53, about 28.5 years.
    return TimeSpan(SaturatingTicks(static_cast<double>(a.ticks_) * factor));
}

TimeSpan operator/(TimeSpan a, double divisor) {
    // Dividing by zero gives an infinity, which clamps to an end of the range; zero divided by
    // zero is NaN and gives 0.
    return TimeSpan(SaturatingTicks(static_cast<double>(a.ticks_) / divisor));
}

std::string TimeSpan::ToString() const {
    // Magnitude in unsigned arithmetic so MinValue has one too.
    const uint64_t magnitude =
        ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    const uint64_t days = magnitude / TicksPerDay;
    const uint64_t rest = magnitude % TicksPerDay;
    // No remainder by 24 is needed, as rest is less than one day.
    const unsigned hours = static_cast<unsigned>(rest / TicksPerHour);
    const unsigned minutes = static_cast<unsigned>(rest / TicksPerMinute % 60);
    const unsigned seconds = static_cast<unsigned>(rest / TicksPerSecond % 60);
    const unsigned fraction = static_cast<unsigned>(rest % TicksPerSecond);

    std::string out;
    if (ticks_ < 0) out += '-';
    if (days > 0) {
        out += std::to_string(days);
        out += '.';
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02u:%02u:%02u", hours, minutes, seconds);
    out += buffer;
    // The fraction is left out when zero and otherwise has all seven digits: half a second prints
    // as 00:00:00.5000000, and minus a day and a half as -1.12:00:00.
    if (fraction != 0) {
        std::snprintf(buffer, sizeof buffer, ".%07u", fraction);
        out += buffer;
    }
    return out;
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    const bool negative = Consume(text, '-');
    int64_t first = 0;
    // What this number means depends on what follows: "7" is seven days, "7:30" is seven hours and
    // a half, and "7.01:30" is seven days and an hour and a half.
    if (!ParseDigits(text, 1, 8, first)) return std::nullopt;
    if (text.empty()) {
        // Eight digits can exceed the range, so a bare day count may clamp rather than fail.
        return TimeSpan(SaturatingMul(negative ? -first : first, TicksPerDay));
    }
    int64_t days = 0;
    int64_t hours = first;
    if (Consume(text, '.')) {
        days = first;
        if (!ParseDigits(text, 1, 2, hours)) return std::nullopt;
    }
    int64_t minutes = 0, seconds = 0, fraction = 0;
    if (!Consume(text, ':') || !ParseDigits(text, 2, 2, minutes)) return std::nullopt;
    if (Consume(text, ':')) {
        if (!ParseDigits(text, 2, 2, seconds)) return std::nullopt;
        if (Consume(text, '.')) {
            int count = 0;
            if (!ParseDigits(text, 1, 7, fraction, &count)) return std::nullopt;
            // Scales the digits to ticks: ".5" reads 5 with a count of 1, and six multiplications
            // make it 5,000,000.
            for (int i = count; i < 7; ++i) {
                fraction *= 10;
            }
        }
    }
    // Leftover text fails here, including spaces and an eighth fraction digit. Hours stop at 23
    // even without a day part, so "24:00" is refused.
    if (!text.empty() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    const int64_t rest =
        hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + fraction;
    // Built on the side of its sign so that MinValue is reachable.
    if (negative) return TimeSpan(SaturatingSub(SaturatingMul(-days, TicksPerDay), rest));
    return TimeSpan(SaturatingAdd(SaturatingMul(days, TicksPerDay), rest));
}

}  // namespace engine
