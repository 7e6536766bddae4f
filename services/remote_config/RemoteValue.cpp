/*
 * Interprets a value's text on demand as a boolean or a number, storing nothing. Each reading
 * first trims the surrounding whitespace, so a blank text counts as empty and gives false or 0,
 * while text that does not fit gives nullopt.
 */
#include "services/remote_config/RemoteValue.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace services {

namespace {

std::string Lower(std::string text) {
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Trimmed(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

template <class T>
std::optional<T> Whole(const std::string& text) {
    const std::string trimmed = Trimmed(text);
    if (trimmed.empty()) return T{};
    T value{};
    const char* end = trimmed.data() + trimmed.size();
    auto [ptr, ec] = std::from_chars(trimmed.data(), end, value);
    // The number must end where the text does: "60s" stops at the s, and "12.5" read as long long
    // stops at the point, so both give nothing, as does a number out of range.
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<bool> RemoteValue::Bool() const {
    const std::string word = Lower(Trimmed(text));
    if (word == "true" || word == "1" || word == "yes" || word == "on") return true;
    if (word == "false" || word == "0" || word == "no" || word == "off" || word.empty())
        return false;
    return std::nullopt;
}

std::optional<double> RemoteValue::Double() const {
    std::optional<double> value = Whole<double>(text);
    // from_chars accepts "inf" and "nan" as doubles; they are turned away here.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<long long> RemoteValue::Long() const {
    return Whole<long long>(text);
}

}  // namespace services
