/*
 * Blends colours and converts them to and from hex text. Parsing divides each byte by 255 and
 * writing multiplies by 255 and rounds, so a parsed colour writes back the same digits.
 */
#include "engine/base/Color.h"

#include <cmath>

#include "engine/base/Mathf.h"

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Clamping first keeps the result in 0..255, so both halves are valid indices into the digit
// table; 0.5 gives 127.5, which rounds to 128, "80".
int ToByte(float channel) {
    return static_cast<int>(std::nearbyint(Mathf::Clamp01(channel) * 255.0f));
}

void AppendByte(std::string& out, float channel) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const int value = ToByte(channel);
    out.push_back(kDigits[value >> 4]);
    out.push_back(kDigits[value & 15]);
}

}  // namespace

Color Color::Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

// A t outside 0..1 extrapolates, so channels may leave the displayable range.
Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Six digits never reach the fourth slot, which leaves alpha at 1.
    float channels[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // "80" gives 8 * 16 + 0 = 128, then 128 / 255, about 0.502.
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHexRGB() const {
    std::string out;
    AppendByte(out, r);
    AppendByte(out, g);
    AppendByte(out, b);
    return out;
}

std::string Color::ToHexRGBA() const {
    std::string out = ToHexRGB();
    AppendByte(out, a);
    return out;
}

}  // namespace engine
