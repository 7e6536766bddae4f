// Name comparisons of control paths: layouts and controls match in any case.
#pragma once

#include <string>
#include <string_view>

namespace engine {

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string ToLower(std::string_view text);
// "LeftShift" -> "leftShift".
std::string LowerFirst(std::string_view text);

}  // namespace engine
