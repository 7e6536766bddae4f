/*
 * Steps from a given moment to a nearby weekday and turns dates into day counts and week
 * identifiers. The weekday methods share one scheme: the distance between two weekday numbers
 * modulo 7 gives the whole days to move from midnight of the input date, and a time of day, if
 * there is one, is added last.
 */
#include "game/utils/Utils.h"

namespace game {

// Dates -----------------------------------------------------------------------------------------

namespace {

int DayNumber(engine::DayOfWeek day) {
    return static_cast<int>(day);
}

}  // namespace

engine::DateTime Utils::GetNextDay(engine::DateTime from, DayOfWeek dayOfWeek,
                                   engine::TimeSpan timeOfDay) {
    // Adding 7 before the remainder keeps it from going negative: from Friday (5) to Monday (1) is
    // (1 - 5 + 7) % 7 = 3 days.
    int days = (DayNumber(dayOfWeek) - DayNumber(from.DayOfWeek()) + 7) % 7;
    // The result must lie after `from`, so an hour already reached today moves on a full week.
    if (days == 0 && from.TimeOfDay() >= timeOfDay) days = 7;
    return from.Date().AddDays(days).Add(timeOfDay);
}

engine::DateTime Utils::GetPrevDay(engine::DateTime from, DayOfWeek dayOfWeek,
                                   engine::TimeSpan timeOfDay) {
    int days = (DayNumber(from.DayOfWeek()) - DayNumber(dayOfWeek) + 7) % 7;
    // An exact match of the time of day counts here, so the result can equal `from`, unlike in
    // GetNextDay.
    if (days == 0 && from.TimeOfDay() < timeOfDay) days = 7;
    return from.Date().AddDays(-days).Add(timeOfDay);
}

engine::DateTime Utils::GetDateTimeOfDayWeek(engine::DateTime now, DayOfWeek dayOfWeek) {
    const int days = (DayNumber(now.DayOfWeek()) - DayNumber(dayOfWeek) + 7) % 7;
    return now.Date().AddDays(-days);
}

int Utils::GetDaysFromStart(engine::DateTime start) {
    // Measured against the UTC clock, so `start` has to be UTC too.
    const double days = (engine::DateTime::UtcNow() - start).TotalDays();
    return days > 0 ? static_cast<int>(days) : 0;
}

engine::DateTime Utils::GetStartDateTime(engine::DateTime end, int days) {
    const long long ticks =
        end.Ticks() - static_cast<long long>(days) * engine::TimeSpan::TicksPerDay;
    if (ticks < engine::DateTime::MinTicks || ticks > engine::DateTime::MaxTicks) {
        return engine::DateTime(engine::DateTime::MinTicks, engine::DateTimeKind::Utc);
    }
    return engine::DateTime(ticks, end.Kind());
}

std::string Utils::GetWeekTimeID(engine::DateTime date) {
    // ISO 8601: weeks start on Monday; week 1 holds the year's first Thursday.
    auto isoWeekday = [](engine::DateTime d) {
        const int day = DayNumber(d.DayOfWeek());
        return day == 0 ? 7 : day;
    };
    auto weeksInYear = [&](int year) {
        // A year has 53 weeks when it ends on a Thursday, or when the year before ended on a
        // Wednesday (a leap year starting on Thursday).
        const int weekday = isoWeekday(engine::DateTime(year, 12, 31));
        const int previous = year > 1 ? isoWeekday(engine::DateTime(year - 1, 12, 31)) : 7;
        return (weekday == 4 || previous == 3) ? 53 : 52;
    };
    // 1 January on a Thursday gives (1 - 4 + 10) / 7 = 1; on a Friday it gives 0, a day of the
    // previous year's last week.
    int week = (date.DayOfYear() - isoWeekday(date) + 10) / 7;
    if (week < 1) {
        week = date.Year() > 1 ? weeksInYear(date.Year() - 1) : 52;
    } else if (week > weeksInYear(date.Year())) {
        week = 1;
    }
    return std::to_string(week) + "_" + std::to_string(date.Year());
}

}  // namespace game
