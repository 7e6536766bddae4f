// RGBA colour with float channels (0..1 for displayable colours).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/MathTypes.h"

namespace engine {

// Holds four independent float channels and combines them one by one. Alpha takes part in the
// arithmetic like the others, and no operator clamps, so intermediate results may leave 0..1.
// Limits are applied when a colour is written as hex, or to the blend factor in Lerp.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    // Only declared here, because Color is still incomplete inside its own body; the values follow
    // the struct.
    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color clear;

    static Color Lerp(const Color& from, const Color& to, float t);
    static Color LerpUnclamped(const Color& from, const Color& to, float t);

    // "RRGGBB" or "RRGGBBAA", with or without a leading '#', either letter case. Alpha is 1 when
    // absent. Anything else gives nothing.
    static std::optional<Color> FromHex(std::string_view text);
    // Upper-case "RRGGBB" / "RRGGBBAA"; channels are clamped to 0..1 and rounded to bytes.
    std::string ToHexRGB() const;
    std::string ToHexRGBA() const;

    Vector4 ToVector4() const { return Vector4(r, g, b, a); }
    static Color FromVector4(const Vector4& v) { return Color(v.x, v.y, v.z, v.w); }

    // Exact float comparison: 0.5 written as hex and read back is 128 / 255, which no longer
    // equals 0.5.
    friend bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    // Subtracting one opaque colour from another leaves alpha 0.
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    // Channel by channel, as for a tint: white leaves the other colour unchanged, and black clears
    // its RGB but keeps its alpha.
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Alpha is scaled too: white * 0.5f is half-transparent grey, not opaque grey. Restore alpha
    // afterwards if only the brightness should change.
    friend constexpr Color operator*(const Color& x, float s) {
        return {x.r * s, x.g * s, x.b * s, x.a * s};
    }
    friend constexpr Color operator*(float s, const Color& x) { return x * s; }
    friend constexpr Color operator/(const Color& x, float s) {
        return {x.r / s, x.g / s, x.b / s, x.a / s};
    }
};

// Being inline, these definitions can sit in a header included by many source files and still name
// one object each.
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// The engine's yellow is slightly warm, not pure (1, 1, 0).
inline constexpr Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
// Differs from a default-constructed Color, which is black with alpha 1.
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
