/*
 * Turns a float or double into JSON number text in two stages: the standard library finds the
 * shortest digits that read back exactly, then those digits are laid out again in fixed or
 * exponent notation. The two entry points differ only in the precision they pass down, which moves
 * the point where exponent notation starts. NaN and infinities return before the layout step,
 * which expects digits and an exponent.
 */
#include "engine/base/JsonNumber.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

// `scientific` is the shortest round-trip text in "d.ddde+XX" form.
std::string Layout(std::string_view scientific, int minPrecision) {
    std::string out;
    if (!scientific.empty() && scientific.front() == '-') {
        out += '-';
        scientific.remove_prefix(1);
    }
    const size_t e = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, e)) {
        if (c != '.') digits += c;
    }
    // The sign and leading zeros parse as they are: "+07" gives 7.
    const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
    // Position of the decimal point relative to the first digit (0.d1d2... x 10^scale).
    const int scale = exponent + 1;
    const int count = static_cast<int>(digits.size());
    // Digits beyond the minimum push the switch to exponent notation further out: 16777216f needs
    // eight digits, so it stays "16777216.0" although seven is the minimum.
    const int maxDigits = count > minPrecision ? count : minPrecision;

    if (digits != "0" && (scale > maxDigits || scale < -3)) {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out.append(digits, 1);
        }
        const int shown = scale - 1;
        out += shown < 0 ? "E-" : "E+";
        const int magnitude = shown < 0 ? -shown : shown;
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
        return out;
    }
    if (scale <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-scale), '0');
        out += digits;
    } else if (scale >= count) {
        out += digits;
        out.append(static_cast<size_t>(scale - count), '0');
        out += ".0";
    } else {
        out.append(digits, 0, static_cast<size_t>(scale));
        out += '.';
        out.append(digits, static_cast<size_t>(scale));
    }
    return out;
}

template <class T>
std::string Format(T value, int minPrecision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The shortest form of a double needs at most 24 characters here, so the conversion cannot run
    // out of room.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return Layout(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)), minPrecision);
}

}  // namespace

std::string FormatFloat(float value) {
    return Format(value, 7);
}

std::string FormatDouble(double value) {
    return Format(value, 15);
}

}  // namespace engine
