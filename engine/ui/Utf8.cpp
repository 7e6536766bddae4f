/*
 * Converts between UTF-8 bytes and code points, putting U+FFFD in place of whatever is not valid.
 * Decode and Encode keep the same limits: no value above 0x10FFFF and no surrogate (0xD800 to
 * 0xDFFF) passes in either direction.
 */
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        int extra;
        char32_t c;
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            c = b & 0x07;
        } else {
            // A continuation byte with no lead before it (0x80 to 0xBF), or a byte from 0xF8 up,
            // counts as one bad character.
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        if (i + extra >= text.size()) {  // truncated sequence
            out.push_back(kReplacement);
            // Steps over the lead byte alone, so the bytes after it are tried afresh: E2 82 at the
            // end of the text gives two U+FFFD.
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto cb = static_cast<unsigned char>(text[i + k]);
            if ((cb & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six low bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            c = (c << 6) | (cb & 0x3F);
        }
        // The smallest value that needs 1, 2 or 3 extra bytes. Anything lower is an overlong form,
        // such as C0 80 for zero, and is refused.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (!ok || c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

std::string Utf8::Encode(char32_t c) {
    std::string out;
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

std::string Utf8::Encode(std::u32string_view text) {
    std::string out;
    // Exact for ASCII; other characters take two to four bytes and make the string grow.
    out.reserve(text.size());
    for (char32_t c : text)
        out += Encode(c);
    return out;
}

}  // namespace engine
