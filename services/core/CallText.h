// How call arguments read in the call log.
#pragma once

#include <string>
#include <string_view>

namespace services {

struct CallText {
    // "\"text\"", with quotes and control characters escaped.
    static std::string Quoted(std::string_view text);
    // A secret never shows: "not set" or "set (22 characters)".
    static std::string Secret(std::string_view text);
    // "0.5 s" with up to three decimals.
    static std::string Seconds(double seconds);
    // The answer of a call that failed: "failed: why".
    static std::string Failed(std::string_view why);
};

}  // namespace services
