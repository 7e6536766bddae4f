/*
 * Turns durations, counts, floats and prices into display text. Fixed-point texts take two steps:
 * RoundAwayFromZero yields a sign, integer digits and fraction digits, and JoinFixed puts them
 * together with the separators asked for. Prices take separators, decimals and symbol placement
 * from a table of currencies. Floats without a fixed format use the shortest round-trip text,
 * which is also the fallback, after a warning, for a format that cannot be used.
 */
#include "game/utils/Utils.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/base/Log.h"

namespace game {

namespace {

// Digit groups of the "en-US" culture.
std::string GroupDigits(std::string_view digits) {
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    // The first group takes the leftover digits: "1234567" has a lead of 1, so commas go before
    // indexes 1 and 4 and give "1,234,567".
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
    // Digits without separators, at least one.
    std::string integer;
    // As many digits as there are decimals, so empty for 0.
    std::string fraction;
};

FixedDigits RoundAwayFromZero(double value, int decimals) {
    FixedDigits out;
    std::vector<char> buffer(1500);
    // The largest double has 309 integer digits, so with the point, 1100 decimals and the
    // terminator the text takes at most 1411 chars and fits.
    const int written = std::snprintf(buffer.data(), buffer.size(), "%.1100f", std::fabs(value));
    std::string text(buffer.data(), static_cast<std::size_t>(std::max(0, written)));
    const std::size_t dot = text.find('.');
    std::string integer = text.substr(0, dot);
    std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    // The first dropped digit is enough: 2.5 at 0 places sees '5' and becomes 3, while 2.675,
    // stored slightly lower, sees '4' and stays 2.67 at 2 places.
    const bool roundUp =
        static_cast<std::size_t>(decimals) < fraction.size() && fraction[decimals] >= '5';
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    if (roundUp) {
        std::string digits = integer + fraction;
        // The carry runs left through the nines. 9.99 at one place starts as "99", turns into "00"
        // and, with no digit left to raise, gets a '1' in front, which makes "10.0".
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
        }
        if (i < 0) digits.insert(digits.begin(), '1');
        // Cutting from the right keeps the fraction's length, because a carry can only lengthen
        // the integer part.
        integer = digits.substr(0, digits.size() - fraction.size());
        fraction = digits.substr(digits.size() - fraction.size());
    }
    // A value that rounds to zero loses its minus sign: -0.4 at 0 places is "0", not "-0".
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
        // GroupDigits writes commas, so another separator, which may be several bytes long, is
        // swapped in afterwards.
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
    if (!digits.fraction.empty()) {
        text.append(decimalSep);
        text += digits.fraction;
    }
    return text;
}

// The shortest text that reads back as the same float, in the culture-neutral form.
std::string ShortestFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::array<char, 64> buffer{};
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

// Reads the number after the format letter: "N3" gives 3 and a lone "N" gives the fallback.
// Trailing characters or a number outside 0 to 99 give -1, which callers treat as an unsupported
// format.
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
    // The width is a minimum; longer text is never cut.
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
    // The negated comparison also catches NaN, so it gives an empty text just as zero and negative
    // input do.
    if (!(seconds > 0)) return {};
    // Capped just below the int64 limit of about 9.22e18, because converting a larger double is
    // undefined.
    const auto total = static_cast<std::int64_t>(std::min(seconds, 9.2e18));
    const std::int64_t secs = total % 60;
    const std::int64_t minutes = total / 60 % 60;
    // Two units at most are shown: 45.9 gives "45s", 125 gives "02m 05s" and 3725 gives "1h 02m".
    if (seconds < 60) return std::to_string(secs) + "s";
    if (seconds < 3600) return TwoDigits(minutes) + "m " + TwoDigits(secs) + "s";
    return std::to_string(total / 3600) + "h " + TwoDigits(minutes) + "m";
}

std::string Utils::ToTimeFormatCompact(double seconds) {
    // Zero is accepted here and shown as "00:00", unlike in ToTimeFormat; NaN and negative input
    // still give an empty text.
    if (!(seconds >= 0)) return {};
    const auto total = static_cast<std::int64_t>(std::min(seconds, 9.2e18));
    const std::int64_t secs = total % 60;
    const std::int64_t minutes = total / 60 % 60;
    if (seconds < 3600) return TwoDigits(minutes) + ":" + TwoDigits(secs);
    // The hours are not padded: 3725 gives "1:02:05".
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
    return JoinFixed(RoundAwayFromZero(value, 0), true);
}

std::string Utils::ToFormatString(float value, std::string_view format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
    const char kind = format.empty() ? 'R' : format[0];
    switch (kind) {
        case 'N':
        case 'n': {
            const int precision = ParsePrecision(format, 2);
            // Leaving the switch leads to the warning and the shortest text at the end.
            if (precision < 0) break;
            return JoinFixed(RoundAwayFromZero(value, precision), true);
        }
        case 'F':
        case 'f': {
            const int precision = ParsePrecision(format, 2);
            if (precision < 0) break;
            return JoinFixed(RoundAwayFromZero(value, precision), false);
        }
        case 'R':
        case 'r':
        case 'G':
        case 'g':
            // These letters take no precision, so "G4" is reported as unsupported.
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
    return PadLeft(std::to_string(value), digits, '0');
}

namespace {

// How a culture writes an amount of its currency.
struct CurrencyFormat {
    // Compared exactly, including case; "usd" would not match "USD".
    std::string_view code;
    std::string_view symbol;
    int decimals;
    bool symbolFirst;
    // Whether a space stands between the symbol and the number, on whichever side the symbol is.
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

std::string Utils::ToPriceString(double amount, std::string_view currencyCode) {
    for (const CurrencyFormat& format : kCurrencyFormats) {
        if (format.code != currencyCode) continue;
        FixedDigits digits = RoundAwayFromZero(amount, format.decimals);
        // The sign is taken off the digits so that it can stand before the symbol too: -5 gives
        // "-$5.00" for USD and "-5,00 €" for EUR.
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
    // Tiers count from 0: tier 0 is "I" and tier 3 is "IV". Anything outside that range gives an
    // empty text.
    static constexpr std::array<std::string_view, 4> kNumerals{"I", "II", "III", "IV"};
    if (tier < 0 || tier >= static_cast<int>(kNumerals.size())) return {};
    return std::string(kNumerals[static_cast<std::size_t>(tier)]);
}

// Works on bytes, so in UTF-8 text an index inside a multi-byte character would break that
// character. An index outside the text returns it unchanged.
std::string Utils::StringReplaceAt(std::string_view value, int index, char character) {
    std::string text(value);
    if (index < 0 || static_cast<std::size_t>(index) >= text.size()) return text;
    text[static_cast<std::size_t>(index)] = character;
    return text;
}

}  // namespace game
