/*
 * Gathers static helpers for number, time and price texts, bit flags, names, dates, waiting,
 * geometry and UI tweens. The rounded number texts share one path: RoundAwayFromZero splits a
 * value into sign and digits, and JoinFixed writes them with separators. The counters in a text
 * reuse that formatting through CountInText, which drives a tween from 0 to 1. The parsed name
 * list is cached in the current world and rebuilt when its configured text differs. The tween
 * helpers capture engine references to their targets and test them before use, so a target
 * destroyed midway is skipped.
 */
#include "game/utils/Utils.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/config/ExtraFeatureConfig.h"
#include "game/config/TextFile.h"
#include "game/data/IConfigTables.h"
#include "game/utilities/LMInput.h"

namespace game {

namespace {

// Digit groups of the "en-US" culture.
std::string GroupDigits(std::string_view digits) {
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    // The first group takes the remainder, or three digits when the count divides evenly. For
    // "1234567" the lead is 1, so commas fall before indexes 1 and 4 and give "1,234,567".
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i >= lead && (i - lead) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

// The exact decimal expansion of `value` rounded to `decimals` places, halves away from zero,
// as [sign, integer digits, fraction digits]. Exact: a double's expansion ends within 1074
// fraction digits, so printing 1100 of them and looking at the next one decides the rounding.
struct FixedDigits {
    bool negative = false;
    std::string integer;
    std::string fraction;
};

// `decimals` must not be negative, since it is cast to an unsigned size and used as an index. The
// stored double decides, not the number as typed: 2.675 is held slightly below that value, so two
// decimals give 2.67, while 0.125 is held exactly and gives 0.13.
FixedDigits RoundAwayFromZero(double value, int decimals) {
    FixedDigits out;
    // A finite double has at most 309 integer digits; with the point, 1100 fraction digits and the
    // terminator that makes 1411 characters, so the text is not cut off.
    std::vector<char> buffer(1500);
    const int written = std::snprintf(buffer.data(), buffer.size(), "%.1100f", std::fabs(value));
    std::string text(buffer.data(), static_cast<std::size_t>(std::max(0, written)));
    const std::size_t dot = text.find('.');
    std::string integer = text.substr(0, dot);
    std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    // The deciding digit has to be read here, before the resize below cuts it off.
    const bool roundUp =
        static_cast<std::size_t>(decimals) < fraction.size() && fraction[decimals] >= '5';
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    if (roundUp) {
        // Integer and fraction are joined so a carry can run across the point. For 9.96 at one
        // decimal, "99" turns into "00", the missing leading digit is added to make "100", and the
        // split by fraction length gives "10" and "0".
        std::string digits = integer + fraction;
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
        }
        // The index drops below zero only when every digit was a 9 and the carry is still to be
        // placed.
        if (i < 0) digits.insert(digits.begin(), '1');
        integer = digits.substr(0, digits.size() - fraction.size());
        fraction = digits.substr(digits.size() - fraction.size());
    }
    // A negative value that rounds to zero loses its sign, so -0.4 without decimals reads "0" and
    // not "-0".
    const bool zero = integer.find_first_not_of('0') == std::string::npos &&
                      fraction.find_first_not_of('0') == std::string::npos;
    out.negative = value < 0 && !zero;
    out.integer = integer.empty() ? "0" : integer;
    out.fraction = fraction;
    return out;
}

std::string JoinFixed(const FixedDigits& digits, bool grouped, std::string_view groupSep = ",",
                      std::string_view decimalSep = ".") {
    std::string text;
    if (digits.negative) text.push_back('-');
    if (grouped) {
        std::string g = GroupDigits(digits.integer);
        // GroupDigits separates with commas only; another separator, which may be longer than one
        // byte, is put in their place here, so "1,234" can become "1.234".
        if (groupSep != ",") {
            std::string replaced;
            for (char c : g) {
                if (c == ',') {
                    replaced.append(groupSep);
                } else {
                    replaced.push_back(c);
                }
            }
            g = replaced;
        }
        text += g;
    } else {
        text += digits.integer;
    }
    // Without decimals the fraction is empty, and then no decimal separator is written either.
    if (!digits.fraction.empty()) {
        text.append(decimalSep);
        text += digits.fraction;
    }
    return text;
}

// The shortest text that reads back as the same float, in the culture-neutral form.
std::string ShortestFloat(float value) {
    // The standard conversion would write these as "nan" and "inf", so their texts are chosen by
    // hand.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::array<char, 64> buffer{};
    // Without a format argument to_chars picks the shorter of plain and exponent notation, so the
    // result may hold an exponent.
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc()) return "0";
    std::string text(buffer.data(), end);
    const std::size_t e = text.find('e');
    if (e != std::string::npos) {
        // "1e-07" -> "1E-07"
        text[e] = 'E';
        if (e + 1 < text.size() && text[e + 1] != '-' && text[e + 1] != '+') {
            text.insert(e + 1, "+");
        }
    }
    return text;
}

// A bare letter gives the fallback and "N3" gives 3. The result -1 marks text that is not a number
// from 0 to 99, such as "N2x" or "N100"; callers must test for it before rounding.
int ParsePrecision(std::string_view format, int fallback) {
    if (format.size() <= 1) return fallback;
    int precision = 0;
    auto [ptr, ec] = std::from_chars(format.data() + 1, format.data() + format.size(), precision);
    if (ec != std::errc() || ptr != format.data() + format.size() || precision < 0 ||
        precision > 99) {
        return -1;
    }
    return precision;
}

std::string PadLeft(std::string text, int width, char fill) {
    // The width is tested for being positive first, because a negative one would become a huge
    // size in the cast. A text that is already wide enough is returned whole.
    if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
        text.insert(text.begin(), static_cast<std::size_t>(width) - text.size(), fill);
    }
    return text;
}

std::string TwoDigits(std::int64_t value) {
    return PadLeft(std::to_string(value), 2, '0');
}

}  // namespace

// Time and number texts ------------------------------------------------------------------------

std::string Utils::ToTimeFormat(double seconds) {
    // Written as a negated comparison so that NaN gives an empty text too, as zero and negative
    // times do.
    if (!(seconds > 0)) return {};
    // The cap lies just under the largest 64-bit integer, about 9.22e18, because converting a
    // larger double, or infinity, to an integer is undefined.
    const auto total = static_cast<std::int64_t>(std::min(seconds, 9.2e18));
    const std::int64_t secs = total % 60;
    const std::int64_t minutes = total / 60 % 60;
    // Parts are cut off, not rounded: 59.9 gives "59s", 125 gives "02m 05s" and 3725 gives "1h
    // 02m", where the seconds are dropped.
    if (seconds < 60) return std::to_string(secs) + "s";
    if (seconds < 3600) return TwoDigits(minutes) + "m " + TwoDigits(secs) + "s";
    return std::to_string(total / 3600) + "h " + TwoDigits(minutes) + "m";
}

std::string Utils::ToTimeFormatCompact(double seconds) {
    // Unlike in ToTimeFormat, zero is accepted and gives "00:00"; negative times and NaN still
    // give an empty text.
    if (!(seconds >= 0)) return {};
    const auto total = static_cast<std::int64_t>(std::min(seconds, 9.2e18));
    const std::int64_t secs = total % 60;
    const std::int64_t minutes = total / 60 % 60;
    // 125 seconds become "02:05" and 3725 become "1:02:05". Hours are neither padded nor folded
    // into days, so a long time simply shows a large hour count.
    if (seconds < 3600) return TwoDigits(minutes) + ":" + TwoDigits(secs);
    return std::to_string(total / 3600) + ":" + TwoDigits(minutes) + ":" + TwoDigits(secs);
}

std::string Utils::FormatGrouped(std::int64_t value) {
    // Through the unsigned magnitude so the smallest value keeps its digits.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string text = GroupDigits(std::to_string(magnitude));
    return value < 0 ? "-" + text : text;
}

std::string Utils::ToFormatString(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
    // Halves go away from zero, so -1234.5 reads "-1,235".
    return JoinFixed(RoundAwayFromZero(value, 0), true);
}

std::string Utils::ToFormatString(float value, std::string_view format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
    // An empty format is handled like "R", the shortest text that reads back as the same float.
    const char kind = format.empty() ? 'R' : format[0];
    switch (kind) {
        case 'N':
        case 'n': {
            const int precision = ParsePrecision(format, 2);
            // An unusable precision leaves the switch, which ends in the warning and the shortest
            // form below.
            if (precision < 0) break;
            return JoinFixed(RoundAwayFromZero(value, precision), true);
        }
        case 'F':
        case 'f': {
            const int precision = ParsePrecision(format, 2);
            if (precision < 0) break;
            // The float is widened to double without loss, so many decimals show what it really
            // holds: 0.1f with "F9" reads "0.100000001".
            return JoinFixed(RoundAwayFromZero(value, precision), false);
        }
        case 'R':
        case 'r':
        case 'G':
        case 'g':
            // These letters are taken only without a precision; "G3" goes on to the warning.
            if (format.size() <= 1) return ShortestFloat(value);
            break;
        default:
            break;
    }
    engine::Log::Warning("Utils.ToFormatString: unsupported format \"" + std::string(format) +
                         "\"");
    return ShortestFloat(value);
}

std::string Utils::ToQuantityString(std::int64_t value) {
    return "x" + FormatGrouped(value);
}

std::string Utils::ToCountFormat(std::int64_t value, int digits) {
    // 7 with three digits gives "007", and 1234 with three digits stays "1234".
    return PadLeft(std::to_string(value), digits, '0');
}

namespace {

// How a culture writes an amount of its currency.
struct CurrencyFormat {
    std::string_view code;
    std::string_view symbol;
    int decimals;
    bool symbolFirst;
    // Puts a space between symbol and number, on whichever side the symbol stands.
    bool space;
    std::string_view groupSep;
    std::string_view decimalSep;
};

// The cultures players' stores most often price in; the first culture of each currency's region.
constexpr std::array kCurrencyFormats{
    CurrencyFormat{"USD", "$", 2, true, false, ",", "."},
    CurrencyFormat{"EUR", "€", 2, false, true, ".", ","},
    CurrencyFormat{"GBP", "£", 2, true, false, ",", "."},
    CurrencyFormat{"JPY", "¥", 0, true, false, ",", "."},
    CurrencyFormat{"CNY", "¥", 2, true, false, ",", "."},
    CurrencyFormat{"KRW", "₩", 0, true, false, ",", "."},
    CurrencyFormat{"INR", "₹", 2, true, false, ",", "."},
    CurrencyFormat{"VND", "₫", 0, false, true, ".", ","},
    CurrencyFormat{"THB", "฿", 2, true, false, ",", "."},
    CurrencyFormat{"IDR", "Rp", 0, true, false, ".", ","},
    CurrencyFormat{"BRL", "R$", 2, true, true, ".", ","},
    CurrencyFormat{"RUB", "₽", 2, false, true, " ", ","},
    CurrencyFormat{"CAD", "$", 2, true, false, ",", "."},
    CurrencyFormat{"AUD", "$", 2, true, false, ",", "."},
};

}  // namespace

// Codes are compared exactly, so they must be in upper case as in the table. 1234.5 gives
// "$1,234.50" for "USD" and "1.234,50 €" for "EUR".
std::string Utils::ToPriceString(double amount, std::string_view currencyCode) {
    for (const CurrencyFormat& format : kCurrencyFormats) {
        if (format.code != currencyCode) continue;
        FixedDigits digits = RoundAwayFromZero(amount, format.decimals);
        // The sign is taken off the digits and put before the whole text, so minus five dollars
        // reads "-$5.00" and not "$-5.00".
        const bool negative = digits.negative;
        digits.negative = false;
        const std::string number = JoinFixed(digits, true, format.groupSep, format.decimalSep);
        std::string text = format.symbolFirst
                               ? std::string(format.symbol) + (format.space ? " " : "") + number
                               : number + (format.space ? " " : "") + std::string(format.symbol);
        return negative ? "-" + text : text;
    }
    // A currency without a known culture keeps its code beside a plain amount.
    return JoinFixed(RoundAwayFromZero(amount, 2), true) + " " + std::string(currencyCode);
}

std::string Utils::GetRomanNumeralsForShipTier(int tier) {
    static constexpr std::array<std::string_view, 4> kNumerals{"I", "II", "III", "IV"};
    // Tiers count from zero: 0 is "I" and 3 is "IV". A tier outside that range gives an empty
    // text.
    if (tier < 0 || tier >= static_cast<int>(kNumerals.size())) return {};
    return std::string(kNumerals[static_cast<std::size_t>(tier)]);
}

// Bit flags ------------------------------------------------------------------------------------

namespace {

// The index modulo the width, as a non-negative bit position.
unsigned BitIndex(int index, int width) {
    // A C++ remainder keeps the sign of the dividend: -1 % 32 is -1, which is lifted to bit 31,
    // while 33 falls on bit 1. The result must stay below the width, since shifting by the full
    // width is undefined.
    const int wrapped = index % width;
    return static_cast<unsigned>(wrapped < 0 ? wrapped + width : wrapped);
}

std::uint32_t Bit32(int index) {
    return std::uint32_t{1} << BitIndex(index, 32);
}
std::uint64_t Bit64(int index) {
    return std::uint64_t{1} << BitIndex(index, 64);
}

}  // namespace

// Works on a copy, so the caller has to store the result. The bits are handled unsigned so that
// bit 31, the sign bit of an int, can be used like the others.
int Utils::RaiseFlag(int flags, int index) {
    return static_cast<int>(static_cast<std::uint32_t>(flags) | Bit32(index));
}

int Utils::DownFlag(int flags, int index) {
    return static_cast<int>(static_cast<std::uint32_t>(flags) & ~Bit32(index));
}

bool Utils::CheckFlag(int flags, int index) {
    return (static_cast<std::uint32_t>(flags) & Bit32(index)) != 0;
}

// The long forms wrap at 64 and not at 32: index 32 has its own bit here, while RaiseFlag folds it
// onto bit 0. Flags written by one form must therefore be read by the matching one.
std::int64_t Utils::RaiseFlagLong(std::int64_t flags, int index) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(flags) | Bit64(index));
}

std::int64_t Utils::DownFlagLong(std::int64_t flags, int index) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(flags) & ~Bit64(index));
}

bool Utils::CheckFlagLong(std::int64_t flags, int index) {
    return (static_cast<std::uint64_t>(flags) & Bit64(index)) != 0;
}

// Leaderboard names -----------------------------------------------------------------------------

namespace {

// The configured name list text (the extra-feature configuration's `nameList`).
std::string ConfiguredNameListText() {
    // Any link of this chain may be missing; the text is then empty, which ParseNamesList turns
    // into an empty list without a warning.
    IConfigTables* tables = IConfigTables::Current();
    const ExtraFeatureConfig* extra = tables ? tables->ExtraFeatures() : nullptr;
    const TextFile* names = extra ? extra->nameList.get() : nullptr;
    return names ? names->text : std::string{};
}

// The parsed list, kept with the world and parsed again when the configured text changes.
struct NamesListCache final : engine::System {
    // Tells the first use apart from a configured text that is empty and so equals the initial
    // `text`.
    bool parsed = false;
    std::string text;
    NamesList list;
};

}  // namespace

NamesList Utils::ParseNamesList(std::string_view text) {
    NamesList list;
    if (text.empty()) return list;
    std::string error;
    const std::optional<engine::Json> json = engine::ParseJson(text, &error);
    const engine::Json* names = nullptr;
    if (json && json->is_object()) {
        // The pointer refers into `json`, so it may be used only while that value lives, which is
        // until the function returns.
        if (auto it = json->find("names"); it != json->end() && it->is_array()) names = &*it;
    }
    if (!names) {
        engine::Log::Warning("Utils: the name list is not {\"names\": [...]}" +
                             (error.empty() ? std::string() : " (" + error + ")"));
        return list;
    }
    for (const engine::Json& name : *names) {
        // Entries of another type are passed over: {"names": ["A", 5]} yields one name.
        if (name.is_string()) list.names.push_back(name.get<std::string>());
    }
    return list;
}

// The reference points into the world's cache. A later call that finds a changed text replaces the
// list behind it, so use it at once and do not hold it across calls or beyond the life of the
// world.
const NamesList& Utils::CurrentNamesList() {
    static const NamesList kNone;
    engine::World* world = engine::World::Current();
    if (!world) return kNone;
    NamesListCache& cache = world->GetSystem<NamesListCache>();
    std::string text = ConfiguredNameListText();
    // The full configured text is compared at each call, so a change is noticed without a
    // notification. A text that failed to parse is remembered as well, which keeps its warning
    // from being repeated at each call.
    if (!cache.parsed || text != cache.text) {
        cache.list = ParseNamesList(text);
        cache.text = std::move(text);
        cache.parsed = true;
    }
    return cache.list;
}

std::string Utils::GetRandomName() {
    return GetRandom(CurrentNamesList().names);
}

std::string Utils::GetNameByRank(int rank) {
    const std::vector<std::string>& names = CurrentNamesList().names;
    // Besides giving an empty name, this keeps the modulo below from dividing by zero.
    if (names.empty()) return {};
    const long long count = static_cast<long long>(names.size());
    // Ranks beyond the list wrap around and negative ones count from its end: with 10 names, rank
    // 12 takes index 2 and rank -1 takes index 9. The sum is made in a wider type so that it
    // cannot overflow an int.
    const long long index = ((static_cast<long long>(rank) % count) + count) % count;
    return names[static_cast<std::size_t>(index)];
}

std::vector<std::string> Utils::GetRandomNames(int count) {
    const std::vector<std::string>& names = CurrentNamesList().names;
    // The request is refused as a whole and not cut down to the names there are, so callers must
    // expect an empty result.
    if (count > static_cast<int>(names.size())) {
        engine::Log::Error("Asking for more random names than there actually are!");
        return {};
    }
    return PickRandom(names, count);
}

// Random picks ----------------------------------------------------------------------------------

int Utils::RandomIndex(int count) {
    return engine::Random::Range(0, count);
}

float Utils::RandomValue() {
    return engine::Random::value();
}

float Utils::GetRandomPercent() {
    return engine::Random::Range(0.0f, 100.0f);
}

// Dates -----------------------------------------------------------------------------------------

namespace {

// GetWeekTimeID relies on Sunday being 0 and Monday being 1.
int DayNumber(engine::DayOfWeek day) {
    return static_cast<int>(day);
}

}  // namespace

engine::DateTime Utils::GetNextDay(engine::DateTime from, DayOfWeek dayOfWeek,
                                   engine::TimeSpan timeOfDay) {
    // Adding 7 keeps the difference from going negative: from Friday (5) to Monday (1) is (1 - 5 +
    // 7) % 7 = 3 days.
    int days = (DayNumber(dayOfWeek) - DayNumber(from.DayOfWeek()) + 7) % 7;
    // On the wanted weekday itself, a time already reached moves the result on by a week, so for a
    // time within the day it lies strictly after `from`.
    if (days == 0 && from.TimeOfDay() >= timeOfDay) days = 7;
    return from.Date().AddDays(days).Add(timeOfDay);
}

engine::DateTime Utils::GetPrevDay(engine::DateTime from, DayOfWeek dayOfWeek,
                                   engine::TimeSpan timeOfDay) {
    // The difference is taken the other way round than in GetNextDay: from Monday (1) back to
    // Friday (5) is (1 - 5 + 7) % 7 = 3 days.
    int days = (DayNumber(from.DayOfWeek()) - DayNumber(dayOfWeek) + 7) % 7;
    // An exact match of day and time returns `from` itself, where GetNextDay would go a week on.
    // Only a time still to come today leads back to last week.
    if (days == 0 && from.TimeOfDay() < timeOfDay) days = 7;
    return from.Date().AddDays(-days).Add(timeOfDay);
}

engine::DateTime Utils::GetDateTimeOfDayWeek(engine::DateTime now, DayOfWeek dayOfWeek) {
    // Today counts: when `now` already falls on the wanted weekday the difference is 0 and the
    // result is today's midnight.
    const int days = (DayNumber(now.DayOfWeek()) - DayNumber(dayOfWeek) + 7) % 7;
    return now.Date().AddDays(-days);
}

int Utils::GetDaysFromStart(engine::DateTime start) {
    // Measured against the UTC clock, so `start` should be a UTC time as well.
    const double days = (engine::DateTime::UtcNow() - start).TotalDays();
    // Days are cut off, not rounded, so 1.9 days give 1; a start in the future gives 0.
    return days > 0 ? static_cast<int>(days) : 0;
}

engine::DateTime Utils::GetStartDateTime(engine::DateTime end, int days) {
    // Worked out in ticks so that a result outside the calendar can be caught before a date is
    // made from it.
    const long long ticks =
        end.Ticks() - static_cast<long long>(days) * engine::TimeSpan::TicksPerDay;
    // A result past either end of the calendar becomes the earliest date, marked as UTC whatever
    // the kind of `end`.
    if (ticks < engine::DateTime::MinTicks || ticks > engine::DateTime::MaxTicks) {
        return engine::DateTime(engine::DateTime::MinTicks, engine::DateTimeKind::Utc);
    }
    return engine::DateTime(ticks, end.Kind());
}

std::string Utils::GetWeekTimeID(engine::DateTime date) {
    // ISO 8601: weeks start on Monday; week 1 holds the year's first Thursday.
    auto isoWeekday = [](engine::DateTime d) {
        const int day = DayNumber(d.DayOfWeek());
        // ISO weekdays run from Monday as 1 to Sunday as 7, so Sunday's 0 has to move to the end.
        return day == 0 ? 7 : day;
    };
    auto weeksInYear = [&](int year) {
        // A year has 53 weeks when it ends on a Thursday, or when the year before ended on a
        // Wednesday (a leap year starting on Thursday).
        const int weekday = isoWeekday(engine::DateTime(year, 12, 31));
        // Year 1 has no earlier date to ask; it begins on a Monday, so the day before counts as a
        // Sunday, 7.
        const int previous = year > 1 ? isoWeekday(engine::DateTime(year - 1, 12, 31)) : 7;
        return (weekday == 4 || previous == 3) ? 53 : 52;
    };
    // For 1 January on a Thursday this is (1 - 4 + 10) / 7 = 1. On a Friday it is (1 - 5 + 10) / 7
    // = 0, which means the day still belongs to the last week of the year before.
    int week = (date.DayOfYear() - isoWeekday(date) + 10) / 7;
    if (week < 1) {
        week = date.Year() > 1 ? weeksInYear(date.Year() - 1) : 52;
    } else if (week > weeksInYear(date.Year())) {
        week = 1;
    }
    return std::to_string(week) + "_" + std::to_string(date.Year());
}

// Routines --------------------------------------------------------------------------------------

engine::Routine Utils::WaitFor(std::function<bool()> condition, float delay) {
    // Time for which the condition has held without a break.
    float held = 0.0f;
    while (true) {
        // An empty condition counts as false, so a routine given one never ends by itself.
        if (condition && condition()) {
            held += engine::Time::deltaTime();
            // The held time has to exceed the delay. With frames of 0.02 s and a delay of 0.05 s
            // the routine ends on the third frame in a row, at 0.06; with a delay of 0 it still
            // needs a frame of positive length.
            if (held > delay) co_return;
        } else {
            // A single frame on which the condition fails starts the count again.
            held = 0.0f;
        }
        co_await engine::NextFrame{};
    }
}

// Vectors --------------------------------------------------------------------------------------

namespace {

// A float's exact value times 10^places fits a double exactly for the places the game uses, so
// the rounding sees the true midpoint.
float RoundComponent(float value, int decimalPlaces) {
    // With places outside 0 to 15, and for infinity or NaN, the value is returned unrounded.
    if (decimalPlaces < 0 || decimalPlaces > 15 || !std::isfinite(value)) return value;
    const double scale = std::pow(10.0, decimalPlaces);
    // In the default rounding mode halves go to the even neighbour: 0.125 at two places is 12.5
    // after scaling and becomes 0.12, where the text helpers above would write 0.13.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

}  // namespace

engine::Vector2 Utils::Round(engine::Vector2 v, int decimalPlaces) {
    return {RoundComponent(v.x, decimalPlaces), RoundComponent(v.y, decimalPlaces)};
}

engine::Vector3 Utils::Round(engine::Vector3 v, int decimalPlaces) {
    return {RoundComponent(v.x, decimalPlaces), RoundComponent(v.y, decimalPlaces),
            RoundComponent(v.z, decimalPlaces)};
}

void Utils::FlipVector3(std::vector<engine::Vector3>& points, bool flipX, bool flipY) {
    for (engine::Vector3& p : points)
        FlipPoint(p, flipX, flipY);
}

bool Utils::IsCollider(engine::Vector2 posObject1, engine::Vector2 boxObject1,
                       engine::Vector2 posObject2, engine::Vector2 boxObject2) {
    // The boxes act as half sizes: with half widths of 1 and 1 the centres must be less than 2
    // apart. Both axes have to overlap, and edges that merely touch do not count.
    return std::fabs(posObject1.x - posObject2.x) < boxObject1.x + boxObject2.x &&
           std::fabs(posObject1.y - posObject2.y) < boxObject1.y + boxObject2.y;
}

// Other ----------------------------------------------------------------------------------------

std::string Utils::StringReplaceAt(std::string_view value, int index, char character) {
    std::string text(value);
    // An index outside the text returns it unchanged. Indexes count bytes, so they match
    // characters only in plain ASCII text.
    if (index < 0 || static_cast<std::size_t>(index) >= text.size()) return text;
    text[static_cast<std::size_t>(index)] = character;
    return text;
}

void Utils::DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        if (engine::Transform* child = parent->GetChild(i)) {
            engine::Object::Destroy(child->gameObject());
        }
    }
}

void Utils::DestroyChildrenImmediate(engine::Transform* parent) {
    if (!parent) return;
    // Runs from the last child to the first, because a child destroyed at once leaves the list and
    // would shift the ones after it.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        if (engine::Transform* child = parent->GetChild(i)) {
            engine::Object::DestroyImmediate(child->gameObject());
        }
    }
}

void Utils::SetCurveLinear(engine::AnimationCurve& curve) {
    curve.SetTangentsLinear();
}

bool Utils::CheckLayerInLayerMask(int mask, int layer) {
    // Shifting a 32-bit value by a negative amount or by 32 and more is undefined, so such layers
    // count as not contained.
    if (layer < 0 || layer >= 32) return false;
    // The shift binds tighter than the `&`, so the layer's bit is moved down first and then
    // tested: a mask of 5 contains layers 0 and 2.
    return (static_cast<std::uint32_t>(mask) >> layer & 1u) != 0;
}

// UI ------------------------------------------------------------------------------------------
namespace {

// A whole number in a number format: "N<k>" with digit groups, "D<k>" padded, "F<k>" fixed.
std::string FormatNumber(std::int64_t value, std::string_view spec) {
    if (spec.empty()) return std::to_string(value);
    // Stays -1 when no usable number follows the letter; N and F then take two decimals and D pads
    // nothing.
    int precision = -1;
    if (spec.size() > 1) {
        auto [end, ec] = std::from_chars(spec.data() + 1, spec.data() + spec.size(), precision);
        if (ec != std::errc() || end != spec.data() + spec.size()) precision = -1;
    }
    switch (spec[0]) {
        case 'N':
        case 'n': {
            const int decimals = precision < 0 ? 2 : precision;
            // A whole number has no fraction to round, so its decimals are written as zeros: 1234
            // with "N2" gives "1,234.00".
            return Utils::ToFormatString(value) +
                   (decimals > 0 ? "." + std::string(static_cast<std::size_t>(decimals), '0') : "");
        }
        case 'F':
        case 'f': {
            const int decimals = precision < 0 ? 2 : precision;
            return std::to_string(value) +
                   (decimals > 0 ? "." + std::string(static_cast<std::size_t>(decimals), '0') : "");
        }
        case 'D':
        case 'd': {
            // The sign is taken off before padding and put back after it, so -5 with "D3" gives
            // "-005".
            const std::string digits =
                Utils::ToCountFormat(value < 0 ? -value : value, std::max(precision, 0));
            return value < 0 ? "-" + digits : digits;
        }
        default:
            return std::to_string(value);
    }
}

// A composite format with "{0}" or "{0:<number format>}" holes, or a bare number format.
std::string FormatWhole(std::int64_t value, std::string_view format) {
    if (format.find('{') == std::string_view::npos) return FormatNumber(value, format);
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // An opening brace without a closing one after it is copied as ordinary text.
        const std::size_t close = format[i] == '{' ? format.find('}', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out.push_back(format[i]);
            continue;
        }
        const std::string_view hole = format.substr(i + 1, close - i - 1);
        const std::size_t colon = hole.find(':');
        // What stands before the colon is not looked at, so every hole shows the same value: "Lv
        // {0:D2}" with 7 gives "Lv 07".
        out += FormatNumber(value, colon == std::string_view::npos ? "" : hole.substr(colon + 1));
        // Moves to the closing brace, and the loop's own step then goes past it.
        i = close;
    }
    return out;
}

engine::Tween CountInText(engine::Text* text, double start, double end, float duration,
                          std::function<std::string(double)> show) {
    // New tweens from here on count real time, as the counters always have.
    engine::Tweens::SetDefaultUnscaled(true);
    if (!text) return {};
    engine::Ref<engine::Text> label = text;
    // The tween runs 0..1 and the number is worked out in double, so large sums count exactly.
    return engine::Tweens::FromTo<float>(
               [label, show, start, end](const float& t) {
                   // The last step shows `end` itself, because a computed sum could fall just
                   // short of it and a whole-number counter would then cut it to one less.
                   if (label) label->SetText(show(t >= 1.0f ? end : start + (end - start) * t));
               },
               0.0f, 1.0f, duration)
        .Target(text)
        .LinkTo(text);
}

}  // namespace

engine::Tween Utils::ChangeText(engine::Text* text, int start, int end, float duration,
                                std::string_view format) {
    return ChangeText(text, static_cast<std::int64_t>(start), static_cast<std::int64_t>(end),
                      duration, format);
}

engine::Tween Utils::ChangeText(engine::Text* text, std::int64_t start, std::int64_t end,
                                float duration, std::string_view format) {
    // The tween runs on after this call, when the text behind the view may be gone, so the lambda
    // carries its own copy.
    std::string fmt(format);
    return CountInText(text, static_cast<double>(start), static_cast<double>(end), duration,
                       [fmt](double value) {
                           // Cut toward zero, so a count from 0 to 10 still shows 4 at 4.9 and
                           // reaches 10 only at the end.
                           return FormatWhole(static_cast<std::int64_t>(std::trunc(value)), fmt);
                       });
}

engine::Tween Utils::ChangeText(engine::Text* text, float start, float end, float duration,
                                std::string_view format) {
    std::string fmt(format);
    return CountInText(text, start, end, duration, [fmt](double value) {
        return ToFormatString(static_cast<float>(value), fmt);
    });
}

engine::Tween Utils::ChangeImageFill(engine::Image* image, float start, float end, float duration) {
    if (!image) return {};
    engine::Ref<engine::Image> target = image;
    return engine::Tweens::FromTo<float>(
               [target](const float& value) {
                   if (target) target->SetFillAmount(value);
               },
               start, end, duration)
        .Target(image)
        .LinkTo(image);
}

engine::Tween Utils::ChangeImageWidth(engine::RectTransform* rect, float end, float duration) {
    if (!rect) return {};
    engine::Ref<engine::RectTransform> target = rect;
    // The starting width comes from the rectangle through this getter, while ChangeImageFill is
    // given its start by the caller.
    return engine::Tweens::To<float>([target] { return target ? target->sizeDelta().x : 0.0f; },
                                     [target](const float& width) {
                                         // The height is read again at each step, so a change made
                                         // to it during the tween is kept.
                                         if (target)
                                             target->SetSizeDelta({width, target->sizeDelta().y});
                                     },
                                     end, duration)
        .Target(rect)
        .LinkTo(rect);
}

void Utils::SnapTo(engine::ScrollRect* scroller, engine::RectTransform* child, float duration,
                   float delay, std::function<void()> onComplete) {
    // With nothing to scroll the call ends here, and `onComplete` is not called.
    if (!scroller || !child || !scroller->content()) return;
    engine::RectTransform* content = scroller->content();
    // Pending layout has to be applied before positions are read, or a child added in this frame
    // would be measured at an outdated place.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Transform* view = scroller->transform();
    // Both points are brought into the scroller's space, so they can be subtracted whatever the
    // nesting between content and child.
    const engine::Vector3 contentPoint =
        view->InverseTransformPoint(content->transform()->position());
    const engine::Vector3 childPoint = view->InverseTransformPoint(child->transform()->position());
    // A content at y 0 with a child at y -300 gives a target of 300: the content moves up by as
    // much as the child lies below it.
    engine::Vector2 target(contentPoint.x - childPoint.x, contentPoint.y - childPoint.y);
    const engine::Vector2 now = content->anchoredPosition();
    // An axis the scroller does not scroll keeps the position it has.
    if (!scroller->horizontal()) target.x = now.x;
    if (!scroller->vertical()) target.y = now.y;

    if (duration > 0) {
        engine::Ref<engine::RectTransform> moved = content;
        engine::Tweens::To<engine::Vector2>(
            [moved] { return moved ? moved->anchoredPosition() : engine::Vector2(0, 0); },
            [moved](const engine::Vector2& p) {
                if (moved) moved->SetAnchoredPosition(p);
            },
            target, duration)
            .Delay(delay)
            .Target(content)
            .LinkTo(content)
            .OnCompleted([onComplete] {
                if (onComplete) onComplete();
            });
        return;
    }
    // Without a positive duration the delay is not used; the jump and the callback both happen
    // within this call.
    content->SetAnchoredPosition(target);
    if (onComplete) onComplete();
}

void Utils::SnapToItemAtIndex(engine::RectTransform* content, int index, float itemHeight,
                              float paddingTop, float spacing, float viewportHeight, float time,
                              float delay, bool instant) {
    if (!content) return;
    const float contentHeight = content->rect().height;
    // Content no taller than the viewport has nowhere to scroll and stays as it is.
    if (contentHeight <= viewportHeight) return;
    // Each earlier item takes its height and one spacing; the spacing right above the wanted item
    // is taken off again so that it stays in view. With height 100, spacing 10 and top padding 20,
    // index 2 gives 110 * 2 + 20 - 10 = 230.
    float y = (itemHeight + spacing) * static_cast<float>(index) + paddingTop -
              (index > 0 ? spacing : 0.0f);
    // Keeps the last items from being pulled past the bottom: content of 1000 in a viewport of 400
    // stops at 600.
    y = std::min(y, contentHeight - viewportHeight);
    if (instant) {
        const engine::Vector2 p = content->anchoredPosition();
        content->SetAnchoredPosition({p.x, y});
        return;
    }
    engine::Ref<engine::RectTransform> moved = content;
    engine::Tweens::To<float>([moved] { return moved ? moved->anchoredPosition().y : 0.0f; },
                              [moved](const float& value) {
                                  if (!moved) return;
                                  // Only y is driven; x is read at each step, so movement along
                                  // the other axis is not undone.
                                  moved->SetAnchoredPosition({moved->anchoredPosition().x, value});
                              },
                              y, time)
        .Delay(delay)
        .Target(content)
        .LinkTo(content);
}

void Utils::ToggleDisplay(engine::CanvasGroup* group, bool display, bool hard, bool anim,
                          float duration, float delay, std::function<void()> onComplete) {
    if (!group) return;
    const float alpha = display ? 1.0f : 0.0f;
    // Raycasts are switched before the fade and not after it, so a group being hidden stops
    // catching clicks at once. Without `hard` they are left as they are.
    if (hard) group->SetBlocksRaycasts(display);
    if (!anim) {
        group->SetAlpha(alpha);
        return;
    }
    engine::Ref<engine::CanvasGroup> faded = group;
    // The fade takes the group's own alpha as its start, so showing a half faded group does not
    // begin with a jump.
    engine::Tweens::To<float>([faded] { return faded ? faded->alpha() : 0.0f; },
                              [faded](const float& value) {
                                  if (faded) faded->SetAlpha(value);
                              },
                              alpha, duration)
        .Delay(delay)
        .Target(group)
        .LinkTo(group)
        .OnCompleted([onComplete] {
            if (onComplete) onComplete();
        });
}

float Utils::GetCanvasScaleFactor(const engine::CanvasScaler* scaler) {
    if (!scaler) return 1.0f;
    const engine::Vector2 reference = scaler->referenceResolution();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // Guards the divisions below against a screen without a size.
    if (width <= 0 || height <= 0) return 1.0f;
    // The ratios are reference units per screen pixel: a reference width of 1920 on a screen 960
    // wide gives 2.
    const float ratioWidth = reference.x / width;
    const float ratioHeight = reference.y / height;
    switch (scaler->screenMatchMode()) {
        case engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight: {
            const float match = std::clamp(scaler->matchWidthOrHeight(), 0.0f, 1.0f);
            // A match of 0 takes the width ratio and 1 the height ratio, with a straight blend
            // between: ratios 2 and 1 at 0.5 give 1.5.
            return ratioWidth + (ratioHeight - ratioWidth) * match;
        }
        case engine::CanvasScaler::ScreenMatchMode::Expand:
            // These ratios are the inverse of a scale, so the smaller scale that Expand asks for
            // is the larger ratio here, and Shrink below takes the smaller one.
            return std::max(ratioWidth, ratioHeight);
        case engine::CanvasScaler::ScreenMatchMode::Shrink:
            return std::min(ratioWidth, ratioHeight);
    }
    return 1.0f;
}

void Utils::SetLeft(engine::RectTransform* rect, float value) {
    if (rect) rect->SetOffsetMin({value, rect->offsetMin().y});
}

void Utils::SetRight(engine::RectTransform* rect, float value) {
    // The upper right offset points outward from its anchor, so an inset of 20 is stored as -20.
    // SetTop negates for the same reason, while the left and bottom insets already have the right
    // sign.
    if (rect) rect->SetOffsetMax({-value, rect->offsetMax().y});
}

void Utils::SetTop(engine::RectTransform* rect, float value) {
    if (rect) rect->SetOffsetMax({rect->offsetMax().x, -value});
}

void Utils::SetBottom(engine::RectTransform* rect, float value) {
    if (rect) rect->SetOffsetMin({rect->offsetMin().x, value});
}

bool Utils::HasElementAtMousePos() {
    engine::EventSystem* events = engine::EventSystem::current();
    // Without an event system nothing can be hit, so the answer is no.
    if (!events) return false;
    std::vector<engine::RaycastResult> results;
    events->RaycastAll(LMInput::GetMousePosition(), results);
    const int ignored = engine::LayerMask::NameToLayer("Ignore Raycast");
    return std::any_of(results.begin(), results.end(), [ignored](const engine::RaycastResult& r) {
        // Hits on the ignored layer do not count, so the pointer over nothing but such elements
        // still gives false.
        return r.isValid() && r.layer != ignored;
    });
}

void Utils::KillTween(engine::TweenHandle& tween) {
    // Only a tween still under way is killed; one that is finished or no longer alive is left
    // alone.
    if (tween.alive() && !tween.isComplete()) tween.Kill();
}

}  // namespace game
