/*
 * Reads wall time, zone offset and time since construction from the platform, each converted to
 * 100-nanosecond ticks. Elapsed uses the steady clock, so changing the device's time does not
 * disturb it.
 */
#include "engine/base/SystemClock.h"

#include <ctime>

namespace engine {

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

DateTime SystemClock::UtcNow() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ticks =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
            sinceEpoch)
            .count();
    return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}

TimeSpan SystemClock::UtcOffsetAt(DateTime utc) const {
    const time_t seconds =
        static_cast<time_t>((utc.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond);
    std::tm local{};
    // An instant the platform cannot convert is treated as UTC.
    if (!localtime_r(&seconds, &local)) return TimeSpan::Zero();
    // The offset is in seconds east of UTC and includes daylight saving at that instant.
    return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

TimeSpan SystemClock::Elapsed() const {
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    return TimeSpan(
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
            elapsed)
            .count());
}

}  // namespace engine
