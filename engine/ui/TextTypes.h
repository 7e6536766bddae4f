// Styles and placement modes shared by text components and the text layout.
#pragma once

#include <string>

#include "engine/base/Math.h"

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

inline bool IsBold(FontStyle s) {
    return s == FontStyle::Bold || s == FontStyle::BoldAndItalic;
}
inline bool IsItalic(FontStyle s) {
    return s == FontStyle::Italic || s == FontStyle::BoldAndItalic;
}
inline FontStyle MakeFontStyle(bool bold, bool italic) {
    return static_cast<FontStyle>((bold ? 1 : 0) | (italic ? 2 : 0));
}

// Horizontal (0 left, 0.5 centre, 1 right) and vertical (1 top, 0.5 middle, 0 bottom) fractions.
inline Vector2 AnchorFractions(TextAnchor a) {
    int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

struct TextStyle {
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    Color color{1, 1, 1, 1};

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A run of characters drawn in one style; `link` is empty outside a link.
struct TextSpan {
    std::u32string text;
    TextStyle style;
    std::string link;
};

}  // namespace engine
