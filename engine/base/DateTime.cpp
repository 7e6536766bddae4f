/*
 * Converts between a single tick count and calendar fields, and reads and writes dates as text.
 * Fields become ticks through DateToTicks and TimeToTicks, after being either clamped
 * (constructors) or refused (TryCreate); SplitDate goes the other way. Both parsers consume a
 * string_view from the front and leave range checks to TryCreate. Local time has no stored offset:
 * conversions and offset suffixes ask the current Clock each time, so their results depend on
 * which clock is installed.
 */
#include "engine/base/DateTime.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/SaturatingMath.h"

namespace engine {

namespace {

// Days before each month: entry m - 1 is where month m starts and entry m where it ends, so their
// difference is the month's length. The thirteenth entry is the length of the year.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// 400 * 365 + 97 leap days; a century that isn't the last of its cycle has 24 leap days, and four
// years normally have one.
constexpr int kDaysPer400Years = 146097;
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;

constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
constexpr const char* kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};

struct DateParts {
    int year, month, day, dayOfYear;
};

// Peels off 400-year, 100-year, 4-year and single-year blocks, leaving a zero-based day of the
// year. For 2000-12-31 the day number is 730484: y400 is 4 with 146096 left, y100 is cut from 4 to
// 3, y4 is 24, y1 is cut from 4 to 3, and 365 days remain. That gives 1600 + 300 + 96 + 3 + 1 =
// 2000, month 12, day 31.
DateParts SplitDate(int64_t ticks) {
    int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    const int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int y100 = n / kDaysPer100Years;
    // The fourth century has one day more than the others, so the division can yield 4; uncut,
    // that day would land in the next year.
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    const int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int y1 = n / 365;
    if (y1 == 4) y1 = 3;  // the last day of a leap cycle
    n -= y1 * 365;
    // The fourth year of a block is leap, except in the block that ends a century, unless that
    // century ends the 400-year cycle. 1900 has y1 3, y4 24 and y100 2, so it isn't leap.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
    int month = 1;
    while (n >= days[month])
        ++month;
    return {y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1, month, n - days[month - 1] + 1, n + 1};
}

// Counts the days of all earlier years, with their leap days, then those of this year. For
// 1970-01-01, y is 1969: 718685 + 492 - 19 + 4 = 719162 days, which matches UnixEpochTicks. The
// month must already be 1..12, since it indexes the table.
int64_t DateToTicks(int year, int month, int day) {
    const int* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    const int64_t y = year - 1;
    const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

// Year and month are tested before the day, whose upper limit depends on them.
bool FieldsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
           minute <= 59 && second >= 0 && second <= 59 && millisecond >= 0 && millisecond <= 999;
}

int64_t ClampedFieldTicks(int year, int month, int day, int hour, int minute, int second,
                          int millisecond) {
    if (!FieldsValid(year, month, day, hour, minute, second, millisecond)) {
        char text[128];
        std::snprintf(text, sizeof text,
                      "DateTime: %d-%d-%d %d:%d:%d.%d is out of range; clamped to a valid date",
                      year, month, day, hour, minute, second, millisecond);
        Log::Warning(text);
        // Year and month are clamped first because the day's limit comes from them: 2023-02-30
        // becomes 2023-02-28.
        year = std::clamp(year, 1, 9999);
        month = std::clamp(month, 1, 12);
        day = std::clamp(day, 1, DateTime::DaysInMonth(year, month));
        hour = std::clamp(hour, 0, 23);
        minute = std::clamp(minute, 0, 59);
        second = std::clamp(second, 0, 59);
        millisecond = std::clamp(millisecond, 0, 999);
    }
    return DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond);
}

// Offset of a local time from UTC, found through the instant it names.
TimeSpan OffsetOfLocal(int64_t localTicks) {
    // The offset depends on the UTC instant, which isn't known yet. The first lookup treats the
    // local time as UTC, and the second asks again at the instant that guess leads to. With an
    // offset of +2 hours, local 12:00 is looked up at 12:00 UTC and then at 10:00 UTC, which
    // matters close to a daylight saving change.
    const Clock& clock = Clock::Current();
    const TimeSpan guess = clock.UtcOffsetAt(DateTime(localTicks, DateTimeKind::Utc));
    const TimeSpan offset =
        clock.UtcOffsetAt(DateTime(SaturatingSub(localTicks, guess.Ticks()), DateTimeKind::Utc));
    return offset;
}

// How many times the letter at `i` repeats from there: "yyyy" is one specifier four wide.
size_t RunLength(std::string_view format, size_t i) {
    size_t count = 1;
    while (i + count < format.size() && format[i + count] == format[i])
        ++count;
    return count;
}

// Pads with zeros to minDigits but doesn't shorten a longer number.
void AppendNumber(std::string& out, int64_t value, int minDigits) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", minDigits, static_cast<long long>(value));
    out += buffer;
}

void AppendOffset(std::string& out, TimeSpan offset) {
    int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    // The sign is written before the value is made positive, so that both parts below are too:
    // -330 minutes gives "-05:30". Seconds in an offset are dropped.
    out += minutes < 0 ? '-' : '+';
    if (minutes < 0) minutes = -minutes;
    AppendNumber(out, minutes / 60, 2);
    out += ':';
    AppendNumber(out, minutes % 60, 2);
}

// The text moves forward only on success, but value may be partly overwritten on failure. The
// count must be small enough for the number to fit an int; callers use at most 4.
bool ReadDigits(std::string_view& text, int count, int& value) {
    if (static_cast<int>(text.size()) < count) return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    text.remove_prefix(count);
    return true;
}

// Leaves the text untouched on a mismatch, so it also serves to test for optional parts.
bool ReadChar(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(ClampedFieldTicks(year, month, day, hour, minute, second, millisecond)), kind_(kind) {}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute,
                                            int second, int millisecond, DateTimeKind kind) {
    // Same test as the clamping constructors, but nothing is logged, and valid fields go straight
    // to the tick constructor.
    if (!FieldsValid(year, month, day, hour, minute, second, millisecond)) return std::nullopt;
    return DateTime(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond),
                    kind);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    // Rewraps the ticks so that the kind is Utc whatever the clock put in its value.
    return DateTime(Clock::Current().UtcNow().Ticks(), DateTimeKind::Utc);
}

DateTime DateTime::Today() {
    return Now().Date();
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    // March of a leap year: 91 - 60 = 31.
    return days[month] - days[month - 1];
}

// Each of these accessors splits the date afresh; code that needs several fields should call
// SplitDate once, as ToIsoString does.
int DateTime::Year() const {
    return SplitDate(ticks_).year;
}
int DateTime::Month() const {
    return SplitDate(ticks_).month;
}
int DateTime::Day() const {
    return SplitDate(ticks_).day;
}
int DateTime::DayOfYear() const {
    return SplitDate(ticks_).dayOfYear;
}

engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

// Ticks are never negative, so the remainder is exactly the time since midnight.
DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}

// The constructor clamps the sum to the valid range, and the Add methods below inherit that limit
// by going through here.
DateTime DateTime::AddTicks(int64_t ticks) const {
    return DateTime(SaturatingAdd(ticks_, ticks), kind_);
}

DateTime DateTime::AddDays(double days) const {
    return AddTicks(SaturatingTicks(days * TimeSpan::TicksPerDay));
}
DateTime DateTime::AddHours(double hours) const {
    return AddTicks(SaturatingTicks(hours * TimeSpan::TicksPerHour));
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddTicks(SaturatingTicks(minutes * TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(SaturatingTicks(seconds * TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return AddTicks(SaturatingTicks(milliseconds * TimeSpan::TicksPerMillisecond));
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(SaturatingSub(ticks_, OffsetOfLocal(ticks_).Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // One lookup is enough here, unlike in OffsetOfLocal, because the ticks already name a UTC
    // instant.
    const TimeSpan offset = Clock::Current().UtcOffsetAt(DateTime(ticks_, DateTimeKind::Utc));
    return DateTime(SaturatingAdd(ticks_, offset.Ticks()), DateTimeKind::Local);
}

std::string DateTime::ToIsoString() const {
    const DateParts date = SplitDate(ticks_);
    std::string out;
    // The longest form: 19 characters of date and time, a dot with 7 digits, and a 6-character
    // offset.
    out.reserve(33);
    AppendNumber(out, date.year, 4);
    out += '-';
    AppendNumber(out, date.month, 2);
    out += '-';
    AppendNumber(out, date.day, 2);
    out += 'T';
    AppendNumber(out, Hour(), 2);
    out += ':';
    AppendNumber(out, Minute(), 2);
    out += ':';
    AppendNumber(out, Second(), 2);
    int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
    if (fraction != 0) {
        // Strips trailing zeros while tracking the width, so leading zeros survive: 0.05 s is
        // 500000 ticks, which shrinks to 5 with 2 digits left and prints as ".05".
        int digits = 7;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        out += '.';
        AppendNumber(out, fraction, digits);
    }
    if (kind_ == DateTimeKind::Utc) {
        out += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        AppendOffset(out, OffsetOfLocal(ticks_));
    }
    return out;
}

std::optional<DateTime> DateTime::TryParseIso(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, 4, year) || !ReadChar(text, '-') || !ReadDigits(text, 2, month) ||
        !ReadChar(text, '-') || !ReadDigits(text, 2, day)) {
        return std::nullopt;
    }
    int64_t fraction = 0;
    // The time is optional, and so are its seconds; a fraction is accepted only after seconds. A
    // date alone may still carry a suffix.
    if (ReadChar(text, 'T')) {
        if (!ReadDigits(text, 2, hour) || !ReadChar(text, ':') || !ReadDigits(text, 2, minute)) {
            return std::nullopt;
        }
        if (ReadChar(text, ':')) {
            if (!ReadDigits(text, 2, second)) return std::nullopt;
            if (ReadChar(text, '.')) {
                int digits = 0;
                while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
                    // Digits beyond the tick are dropped.
                    if (digits < 7) fraction = fraction * 10 + (text.front() - '0');
                    // Counts dropped digits as well, so the scaling below runs only for short
                    // fractions: ".25" gives 25, then five factors of ten make 2500000 ticks.
                    ++digits;
                    text.remove_prefix(1);
                }
                if (digits == 0) return std::nullopt;
                for (int i = digits; i < 7; ++i)
                    fraction *= 10;
            }
        }
    }
    // Rejects impossible dates and times. The fraction is added afterwards because TryCreate goes
    // no finer than milliseconds.
    const auto base = TryCreate(year, month, day, hour, minute, second);
    if (!base) return std::nullopt;
    const int64_t ticks = base->Ticks() + fraction;

    if (text.empty()) return DateTime(ticks, DateTimeKind::Unspecified);
    if (text == "Z") return DateTime(ticks, DateTimeKind::Utc);
    const char sign = text.front();
    if (sign != '+' && sign != '-') return std::nullopt;
    text.remove_prefix(1);
    int offsetHours = 0, offsetMinutes = 0;
    if (!ReadDigits(text, 2, offsetHours)) return std::nullopt;
    if (!text.empty()) {
        // The result is ignored because the colon is optional: "+05:30", "+0530" and "+05" are all
        // accepted.
        ReadChar(text, ':');
        if (!ReadDigits(text, 2, offsetMinutes) || !text.empty()) return std::nullopt;
    }
    if (offsetHours > 14 || offsetMinutes > 59) return std::nullopt;
    int64_t offset =
        offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute;
    if (sign == '-') offset = -offset;
    // Subtracting the offset gives UTC: 12:00 at +02:00 is 10:00 UTC, which is then moved to the
    // current clock's local time.
    return DateTime(ticks - offset, DateTimeKind::Utc).ToLocalTime();
}

std::string DateTime::ToString(std::string_view format) const {
    const DateParts date = SplitDate(ticks_);
    std::string out;
    size_t i = 0;
    // Handles one run of equal letters per pass. Quoted and escaped text moves i itself and uses
    // continue, to skip the common advance at the end.
    while (i < format.size()) {
        const char c = format[i];
        const size_t count = RunLength(format, i);
        switch (c) {
            case 'y':
                if (count <= 2) {
                    // The year 2005 gives "05" for yy and "5" for y.
                    AppendNumber(out, date.year % 100, static_cast<int>(count));
                } else {
                    AppendNumber(out, date.year, static_cast<int>(count));
                }
                break;
            case 'M':
                if (count >= 4) {
                    out += kMonthNames[date.month - 1];
                } else if (count == 3) {
                    out.append(kMonthNames[date.month - 1], 3);
                } else {
                    AppendNumber(out, date.month, static_cast<int>(count));
                }
                break;
            case 'd':
                if (count >= 4) {
                    out += kDayNames[static_cast<int>(DayOfWeek())];
                } else if (count == 3) {
                    out.append(kDayNames[static_cast<int>(DayOfWeek())], 3);
                } else {
                    AppendNumber(out, date.day, static_cast<int>(count));
                }
                break;
            case 'H':
                AppendNumber(out, Hour(), static_cast<int>(std::min<size_t>(count, 2)));
                break;
            case 'h': {
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                const int twelve = Hour() % 12 == 0 ? 12 : Hour() % 12;
                AppendNumber(out, twelve, static_cast<int>(std::min<size_t>(count, 2)));
                break;
            }
            case 'm':
                AppendNumber(out, Minute(), static_cast<int>(std::min<size_t>(count, 2)));
                break;
            case 's':
                AppendNumber(out, Second(), static_cast<int>(std::min<size_t>(count, 2)));
                break;
            case 'f':
            case 'F': {
                const int digits = static_cast<int>(std::min<size_t>(count, 7));
                int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
                // Cuts rather than rounds: 1234567 ticks shown with fff gives 123.
                for (int k = digits; k < 7; ++k)
                    fraction /= 10;
                if (c == 'f') {
                    AppendNumber(out, fraction, digits);
                } else {
                    // F drops trailing zeros yet keeps leading ones through the width: with FFF,
                    // 050 becomes 5 with a width of 2, printed as "05".
                    int kept = digits;
                    while (kept > 0 && fraction % 10 == 0) {
                        fraction /= 10;
                        --kept;
                    }
                    if (kept > 0) {
                        AppendNumber(out, fraction, kept);
                    } else if (!out.empty() && out.back() == '.') {
                        out.pop_back();  // no fraction, no separator
                    }
                }
                break;
            }
            case 't':
                out += Hour() < 12 ? "AM" : "PM";
                // A single t keeps only the first letter, A or P.
                if (count == 1) out.pop_back();
                break;
            case 'K':
                if (kind_ == DateTimeKind::Utc) out += 'Z';
                if (kind_ == DateTimeKind::Local) AppendOffset(out, OffsetOfLocal(ticks_));
                break;
            case '\'':
            case '"': {
                const size_t end = format.find(c, i + 1);
                // A quote that is never closed takes the rest of the format as literal text.
                const size_t stop = end == std::string_view::npos ? format.size() : end;
                out.append(format.substr(i + 1, stop - i - 1));
                i = stop == format.size() ? stop : stop + 1;
                continue;
            }
            case '\\':
                // A backslash at the very end adds nothing, and the step of 2 still ends the loop.
                if (i + 1 < format.size()) out += format[i + 1];
                i += 2;
                continue;
            default:
                out.append(count, c);
                break;
        }
        i += count;
    }
    return out;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format,
                                                DateTimeKind kind) {
    // Fields the format doesn't mention keep these values, so a time-only format yields a time on
    // 0001-01-01.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    struct Specifier {
        char letter;
        size_t width;
        int* field;
    };
    // Each entry points at a local above, so a match writes the parsed number straight into its
    // field.
    const Specifier specifiers[] = {{'y', 4, &year},       {'M', 2, &month},  {'d', 2, &day},
                                    {'H', 2, &hour},       {'m', 2, &minute}, {'s', 2, &second},
                                    {'f', 3, &millisecond}};
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        const size_t count = RunLength(format, i);
        const auto* spec = std::find_if(std::begin(specifiers), std::end(specifiers),
                                        [c](const Specifier& s) { return s.letter == c; });
        // Any other character must match itself. Quotes and backslashes have no special meaning
        // here, unlike in ToString.
        if (spec == std::end(specifiers)) {
            for (size_t k = 0; k < count; ++k) {
                if (!ReadChar(text, c)) return std::nullopt;
            }
            i += count;
            continue;
        }
        if (count != spec->width) return std::nullopt;  // a width this reader does not know
        if (!ReadDigits(text, static_cast<int>(count), *spec->field)) return std::nullopt;
        i += count;
    }
    // Leftover text is refused. ReadDigits checks only for digits, so "20240230" with yyyyMMdd
    // gets this far and is turned down by TryCreate.
    if (!text.empty()) return std::nullopt;
    return TryCreate(year, month, day, hour, minute, second, millisecond, kind);
}

}  // namespace engine
