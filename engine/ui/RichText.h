// Rich-text markup: <b>, <i>, <color=...>, <size=...> and <link="id">, each closed by its </tag>.
// Anything else between angle brackets, and a closing tag with nothing open, is plain text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextTypes.h"

namespace engine {

struct RichText {
    // Splits text into runs of one style. Without `richText` the whole text is one run.
    static std::vector<TextSpan> Parse(std::string_view text, const TextStyle& base,
                                       bool richText = true);
    // The characters that would be drawn, as UTF-8.
    static std::string StripTags(std::string_view text);
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...).
    static bool TryParseColor(std::string_view text, Color& out);
};

}  // namespace engine
