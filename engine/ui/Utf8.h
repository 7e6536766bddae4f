// UTF-8 text as code points: text lengths, limits and carets count characters, not bytes.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct Utf8 {
    // Malformed bytes decode to U+FFFD each, so nothing is lost silently and nothing overruns.
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view text);
    static std::string Encode(char32_t c);
    static size_t Length(std::string_view text) { return Decode(text).size(); }
};

}  // namespace engine
