/*
 * Compares and lowers names by changing just the letters A to Z, so results don't depend on the
 * locale and other bytes pass through as they are.
 */
#include "engine/input/NameMatch.h"

namespace engine {

namespace {
char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Lowering keeps the length, so a size mismatch settles it and one index can serve both views.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

std::string ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = LowerAscii(c);
    return out;
}

std::string LowerFirst(std::string_view text) {
    std::string out(text);
    if (!out.empty()) out[0] = LowerAscii(out[0]);
    return out;
}

}  // namespace engine
