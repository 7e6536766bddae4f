/*
 * Turns the values of service calls into short readable text for a single log line.
 */
#include "services/core/CallText.h"

#include <cstdio>

namespace services {

std::string CallText::Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // Plain char may be signed: a UTF-8 byte would then be negative, fall below 0x20 and be
        // escaped. As unsigned it passes through unchanged.
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7f) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02x", u);
            out += buffer;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string CallText::Secret(std::string_view text) {
    if (text.empty()) return "not set";
    return "set (" + std::to_string(text.size()) + " characters)";
}

std::string CallText::Seconds(double seconds) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.3f", seconds);
    std::string text = buffer;
    // Trailing zeros say nothing: "0.500" reads "0.5", "30.000" reads "30".
    while (text.size() > 1 && text.back() == '0')
        text.pop_back();
    // The point stops the loop above, so "30.000" shrinks to "30." and then to "30", keeping its
    // own zero.
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text + " s";
}

std::string CallText::Failed(std::string_view why) {
    return "failed: " + std::string(why);
}

}  // namespace services
