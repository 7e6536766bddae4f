// Text forms the sinks share: lower case for the cloud's names and values, and the numbers and
// enum names of the debug lines.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/EnumNames.h"

namespace vantor::analytics {

// ASCII letters only: other bytes (the rest of UTF-8 text) stay as they are.
std::string Lower(std::string_view text);
// The shortest text that reads back to the same value ("10", "1.5", "1e-05").
std::string NumberText(double value);

// The listed name of the value, or its number when the list has none.
template <engine::NamedEnum E>
std::string EnumText(E value) {
    const std::string_view name = engine::NameOf(value);
    return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
}

}  // namespace vantor::analytics
