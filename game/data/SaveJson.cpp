/*
 * Converts floats, dates and whole documents between their run-time and stored forms. Each reader
 * accepts what its writer produces and reports anything else by returning false, leaving the
 * caller's value as it was. Parsing likewise reports bad text through its result instead of
 * throwing.
 */
#include "game/data/SaveJson.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace game {

Json SaveJson::WriteFloat(float value) {
    // JSON has no number for NaN or the infinities, so they travel as texts that ReadFloat
    // recognises.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The double nearest the float's shortest decimal text prints as that same text.
    std::array<char, 64> buffer{};
    // Widening 0.2f directly would print as 0.20000000298023224; going through the text "0.2"
    // gives the double that prints as 0.2. One byte is held back for the terminator that strtod
    // needs.
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size() - 1, value);
    if (ec != std::errc()) return static_cast<double>(value);
    *end = '\0';
    return std::strtod(buffer.data(), nullptr);
}

bool SaveJson::ReadFloat(const Json& json, float& value) {
    if (json.is_number()) {
        // Integers pass is_number too, so a stored 1 reads as 1.0f.
        value = static_cast<float>(json.get<double>());
        return true;
    }
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN") {
            value = std::nanf("");
            return true;
        }
        if (text == "Infinity" || text == "-Infinity") {
            value = text[0] == '-' ? -HUGE_VALF : HUGE_VALF;
            return true;
        }
    }
    return false;
}

Json SaveJson::WriteDate(engine::DateTime value) {
    return value.ToIsoString();
}

bool SaveJson::ReadDate(const Json& json, engine::DateTime& value) {
    if (!json.is_string()) return false;
    auto parsed = engine::DateTime::TryParseIso(json.get_ref<const std::string&>());
    if (!parsed) return false;
    value = *parsed;
    return true;
}

std::string SaveJson::Dump(const Json& json) {
    // The replace handler substitutes invalid UTF-8, where the default handler would throw and
    // lose the whole dump.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json SaveJson::Parse(std::string_view text, std::string* error) {
    // The last argument turns exceptions off; a syntax error then yields a discarded value.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() && error) *error = "not valid JSON";
    return json;
}

}  // namespace game
