/*
 * Splits text at its first underscore, trims white space and compares without regard to case, one
 * byte at a time.
 */
#include "game/utilities/StringExtensions.h"

namespace game {

std::string StringExtensions::GetPrefix(std::string_view value) {
    const std::size_t at = value.find('_');
    if (at == std::string_view::npos) return {};
    return std::string(value.substr(0, at));
}

std::string StringExtensions::GetContent(std::string_view value) {
    const std::size_t at = value.find('_');
    if (at == std::string_view::npos) return {};
    // Later underscores stay in the content: "a_b_c" gives the prefix "a" and the content "b_c".
    // Text without an underscore yields empty for both.
    return std::string(value.substr(at + 1));
}

std::string_view StringExtensions::Trim(std::string_view value) {
    // The cast matters because std::isspace is undefined for negative char values.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!value.empty() && blank(value.front()))
        value.remove_prefix(1);
    while (!value.empty() && blank(value.back()))
        value.remove_suffix(1);
    // Still a view into the caller's characters, so it must not outlive them.
    return value;
}

bool StringExtensions::EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace game
