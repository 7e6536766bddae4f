/*
 * Counts days of play from a counter and a cached date in the preference store.
 */
#include "game/packages/analytics/controllers/LoginDaysController.h"

#include <optional>
#include <string>

#include "engine/base/Prefs.h"

namespace vantor::analytics {

namespace {
constexpr const char* kDateFormat = "yyyy-MM-dd";
}

int LoginDaysController::GetDaysPLaying(engine::DateTime nowUtc) {
    // Absent or unreadable: the earliest date, so the first start counts.
    const std::optional<engine::DateTime> cached = engine::DateTime::TryParseExact(
        engine::Prefs::GetString(DateKey), kDateFormat, engine::DateTimeKind::Utc);
    const engine::DateTime last = cached.value_or(engine::DateTime::MinValue());
    int days = engine::Prefs::GetInt(DaysKey, 0);
    // The cached text has no time of day, so it parses as midnight UTC. At 23:59 on the same date
    // less than a day has passed; at 00:00 on the next, exactly one has, and it counts.
    if (nowUtc - last >= engine::TimeSpan(engine::TimeSpan::TicksPerDay)) {
        ++days;
        engine::Prefs::SetInt(DaysKey, days);
        engine::Prefs::SetString(DateKey, nowUtc.ToString(kDateFormat));
    }
    return days;
}

}  // namespace vantor::analytics
