// The compact JSON text of the saved game: no whitespace, members in tree order, and:
// - strings escape '"', '\\' and control characters (\b \t \n \f \r, others \u00xx in lower-case
//   hex) and U+0085, U+2028, U+2029; all other characters, non-ASCII included, stay as UTF-8.
//   Invalid UTF-8 is written as U+FFFD so the text always reads back.
// - a number that is exactly a float is written in float's shortest form, any other floating
//   number in double's (see JsonNumber.h); NaN and infinities become the strings "NaN",
//   "Infinity" and "-Infinity". Floats are stored in the tree as their exact double value, which
//   is what lets the writer tell them apart; a double that happens to equal a float exactly is
//   written in the float's form.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/JsonFwd.h"

namespace engine {

std::string DumpCompact(const Json& value);
void AppendCompact(std::string& out, const Json& value);
// Appends the quoted, escaped form of a UTF-8 string.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace engine
