// Number text for JSON documents: the shortest digits that read back to the same value, in the
// layout the saved game's writer uses: fixed notation unless the decimal exponent is below -4 or
// beyond the precision (7 digits for float, 15 for double, or more when the digits need it),
// then "E+XX"/"E-XX"; a whole number keeps ".0". 0.2f -> "0.2", 1.0f -> "1.0", 1e-7f -> "1E-07",
// 1e7f -> "1E+07", -0.0f -> "-0.0". NaN and infinities give "NaN", "Infinity", "-Infinity"
// (which a JSON document carries as strings).
#pragma once

#include <string>

namespace engine {

std::string FormatFloat(float value);
std::string FormatDouble(double value);

}  // namespace engine
