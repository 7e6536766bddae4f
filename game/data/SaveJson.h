// Leaf values of the saved document in the form the stored document has always had: floats in
// their shortest form with at least one decimal ("1.0", "0.2"), dates as ISO 8601 keeping their
// kind, the whole document on one line.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/DateTime.h"

namespace game {

using Json = nlohmann::ordered_json;

struct SaveJson {
    static Json WriteFloat(float value);
    // Numbers, and the texts "NaN", "Infinity" and "-Infinity".
    static bool ReadFloat(const Json& json, float& value);
    static Json WriteDate(engine::DateTime value);
    static bool ReadDate(const Json& json, engine::DateTime& value);
    // No indentation, member order kept, text other than ASCII kept as is.
    static std::string Dump(const Json& json);
    // Empty (discarded) when the text is not JSON.
    static Json Parse(std::string_view text, std::string* error);
};

}  // namespace game
