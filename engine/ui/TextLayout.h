// Places the characters of a (rich) text inside a rectangle: line breaking at spaces, alignment,
// line spacing and vertical truncation. The result says where each character sits, so hit tests
// (the link under a point) and the front-end's drawing agree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextTypes.h"

namespace engine {

struct TextSettings {
    TextStyle style;  // the style outside any tag
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
};

struct TextGlyph {
    char32_t character = 0;
    Rect rect;     // the character's cell: its advance by its line's height
    int span = 0;  // index of its run in TextLayoutResult::spans
    int line = 0;
};

struct TextLine {
    float top = 0;     // y of the line's top edge
    float height = 0;  // tallest character of the line
    float width = 0;   // without trailing spaces
    int firstGlyph = 0;
    int glyphCount = 0;
};

struct TextLayoutResult {
    std::vector<TextSpan> spans;
    std::vector<TextGlyph> glyphs;
    std::vector<TextLine> lines;
    float width = 0;   // widest line shown
    float height = 0;  // lines shown, from the first top to the last bottom

    // The link id of the character cell holding `point`, or nullptr.
    const std::string* LinkAt(Vector2 point) const;
};

struct TextLayout {
    // Lays the text out in `rect` (its own local space, y up).
    static TextLayoutResult Layout(std::string_view text, const TextSettings& settings,
                                   const Rect& rect, const FontMetrics& metrics);
    // The size the text needs when its lines may be at most `wrapWidth` wide (with wrapping on);
    // a width of zero or less leaves lines unbroken. No line is truncated.
    static Vector2 PreferredSize(std::string_view text, const TextSettings& settings,
                                 float wrapWidth, const FontMetrics& metrics);
};

}  // namespace engine
