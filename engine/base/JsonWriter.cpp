/*
 * Serializes a JSON tree to compact text by walking it depth first and appending each piece to one
 * string supplied by the caller, so nested values need no joining. Strings and object keys share
 * one escaping routine, which copies plain runs whole and checks other bytes as UTF-8. Floating
 * values are first tried as a float and go to the number formatter in the narrower type when it
 * holds them exactly. Text already in the string is kept, and no state survives between calls.
 */
#include "engine/base/JsonWriter.h"

#include <cfloat>
#include <cmath>

#include "engine/base/JsonNumber.h"

namespace engine {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// Writes exactly four digits, so the code must not exceed 0xFFFF: 0x1F gives 001f after the
// prefix. Callers pass control bytes or one of three fixed code points.
void AppendUnicodeEscape(std::string& out, unsigned code) {
    out += "\\u";
    out += kHex[(code >> 12) & 15];
    out += kHex[(code >> 8) & 15];
    out += kHex[(code >> 4) & 15];
    out += kHex[code & 15];
}

// Length of the valid UTF-8 sequence at text[i], or 0 when it is not valid.
size_t Utf8Length(std::string_view text, size_t i, unsigned& code) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned lead = byte(i);
    size_t length;
    unsigned min;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        // min is the smallest code that needs this many bytes. The pair C0 80 decodes to 0, below
        // 0x80, and is refused as overlong.
        length = 2, min = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, min = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, min = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

void AppendFloating(std::string& out, double value) {
    if (std::isnan(value) || std::isinf(value)) {
        out += '"';
        out += FormatDouble(value);
        out += '"';
        return;
    }
    // Narrowing a value outside float range is undefined, so the range is tested first. A stored
    // 0.1f survives the round trip and prints as "0.1"; the double 0.1 does not and takes the
    // double path below.
    if (std::fabs(value) <= FLT_MAX) {
        const float narrow = static_cast<float>(value);
        if (static_cast<double>(narrow) == value) {
            out += FormatFloat(narrow);
            return;
        }
    }
    out += FormatDouble(value);
}

// Where the run of printable ASCII that needs no escape, from text[i] on, ends.
size_t PlainRunEnd(std::string_view text, size_t i) {
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte >= 0x80 || byte == '"' || byte == '\\') break;
        ++i;
    }
    return i;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    size_t i = 0;
    while (i < text.size()) {
        // Most text is plain: it goes in one piece.
        if (const size_t end = PlainRunEnd(text, i); end > i) {
            out.append(text, i, end - i);
            i = end;
            continue;
        }
        const char c = text[i];
        switch (c) {
            case '"':
                out += "\\\"";
                ++i;
                continue;
            case '\\':
                out += "\\\\";
                ++i;
                continue;
            case '\b':
                out += "\\b";
                ++i;
                continue;
            case '\t':
                out += "\\t";
                ++i;
                continue;
            case '\n':
                out += "\\n";
                ++i;
                continue;
            case '\f':
                out += "\\f";
                ++i;
                continue;
            case '\r':
                out += "\\r";
                ++i;
                continue;
            default:
                break;
        }
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20) {
            AppendUnicodeEscape(out, byte);
            ++i;
            continue;
        }
        if (byte < 0x80) {
            out += c;
            ++i;
            continue;
        }
        unsigned code = 0;
        const size_t length = Utf8Length(text, i, code);
        // Only one byte is skipped, so decoding resumes at the very next one: a cut-off E2 82 at
        // the end gives two replacement characters.
        if (length == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD for a byte that starts no valid character
            ++i;
            continue;
        }
        if (code == 0x85 || code == 0x2028 || code == 0x2029) {
            AppendUnicodeEscape(out, code);
        } else {
            out.append(text, i, length);
        }
        i += length;
    }
    out += '"';
}

void AppendCompact(std::string& out, const Json& value) {
    switch (value.type()) {
        // A discarded value is what the library's parser leaves after a failed parse without
        // exceptions; it has no text of its own.
        case Json::value_t::null:
        case Json::value_t::discarded:
            out += "null";
            return;
        case Json::value_t::boolean:
            out += value.get<bool>() ? "true" : "false";
            return;
        case Json::value_t::number_integer:
            out += std::to_string(value.get<int64_t>());
            return;
        // Signed and unsigned integers are separate types in the tree, and each is read as its own
        // type, so unsigned values above the int64_t maximum keep their digits.
        case Json::value_t::number_unsigned:
            out += std::to_string(value.get<uint64_t>());
            return;
        case Json::value_t::number_float:
            AppendFloating(out, value.get<double>());
            return;
        case Json::value_t::string:
            // Taken by reference, to append without copying the string.
            AppendJsonString(out, value.get_ref<const std::string&>());
            return;
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const Json& item : value) {
                if (!first) out += ',';
                first = false;
                AppendCompact(out, item);
            }
            out += ']';
            return;
        }
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            // The iterator gives the key as well as the value; a range loop would give the values
            // alone.
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (!first) out += ',';
                first = false;
                AppendJsonString(out, it.key());
                out += ':';
                AppendCompact(out, it.value());
            }
            out += '}';
            return;
        }
        case Json::value_t::binary: {
            // Not produced by the engine; written as an array of byte values.
            out += '[';
            bool first = true;
            for (const auto b : value.get_binary()) {
                if (!first) out += ',';
                first = false;
                out += std::to_string(static_cast<unsigned>(b));
            }
            out += ']';
            return;
        }
    }
}

std::string DumpCompact(const Json& value) {
    std::string out;
    AppendCompact(out, value);
    return out;
}

}  // namespace engine
