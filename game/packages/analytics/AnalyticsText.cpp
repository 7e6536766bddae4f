/*
 * Works without the locale, so the same input gives the same text on each device.
 */
#include "game/packages/analytics/AnalyticsText.h"

#include <charconv>
#include <cmath>

namespace vantor::analytics {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string NumberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The longest shortest-form double takes 24 characters, as in "-2.2250738585072014e-308", so
    // 32 are enough.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace vantor::analytics
