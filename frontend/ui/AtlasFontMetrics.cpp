/*
 * Copies glyph advances and vertical extents out of a Dear ImGui font, then answers measurements
 * at any text size by scaling linearly from the baked size. FromFont does the copying once; the
 * measuring methods read only the copy.
 */
#include "frontend/ui/AtlasFontMetrics.h"

#include <imgui.h>

#include <algorithm>

namespace frontend {

FontFaceMetrics FontFaceMetrics::FromFont(const ImFont& font) {
    FontFaceMetrics m;
    // The size is later a divisor, so a font without a positive size gets 1.
    m.bakedSize = font.FontSize > 0 ? font.FontSize : 1;
    m.ascent = font.Ascent;
    m.descent = font.Descent;
    m.fallbackAdvance = font.FallbackAdvanceX;
    m.advances.assign(static_cast<size_t>(font.IndexAdvanceX.Size), -1.0f);
    for (int i = 0; i < font.IndexAdvanceX.Size; ++i) {
        // Code points the atlas has no glyph for draw the fallback glyph: measure that.
        const bool has =
            i < font.IndexLookup.Size && font.IndexLookup[i] != static_cast<ImWchar>(-1);
        m.advances[static_cast<size_t>(i)] = has ? font.IndexAdvanceX[i] : m.fallbackAdvance;
    }
    return m;
}

float FontFaceMetrics::AdvanceAtBakedSize(char32_t c) const {
    if (c == U'\n' || c == U'\r') return 0;
    // A tab is as wide as four spaces, and line breaks take no width.
    if (c == U'\t') return 4 * AdvanceAtBakedSize(U' ');
    if (c < advances.size()) {
        const float a = advances[c];
        return a >= 0 ? a : fallbackAdvance;
    }
    return fallbackAdvance;
}

const FontFaceMetrics& AtlasFontMetrics::face(engine::FontStyle style) const {
    // A style value outside 0 to 3 is clamped to the nearest face, so the array index stays in
    // range.
    const int i = std::clamp(static_cast<int>(style), 0, 3);
    return faces_[static_cast<size_t>(i)];
}

float AtlasFontMetrics::Advance(char32_t c, int fontSize, engine::FontStyle style) const {
    const FontFaceMetrics& f = face(style);
    // An advance of 20 baked at size 40 becomes 8 at size 16.
    return f.AdvanceAtBakedSize(c) * static_cast<float>(fontSize) / f.bakedSize;
}

float AtlasFontMetrics::LineHeight(int fontSize) const {
    const FontFaceMetrics& f = faces_[0];
    // Descent is negative, so subtracting it adds its depth: ascent 37 and descent -10 baked at 40
    // give 23.5 at size 20. The first face serves for every style.
    return (f.ascent - f.descent) * static_cast<float>(fontSize) / f.bakedSize;
}

float AtlasFontMetrics::Ascent(int fontSize, engine::FontStyle style) const {
    const FontFaceMetrics& f = face(style);
    return f.ascent * static_cast<float>(fontSize) / f.bakedSize;
}

}  // namespace frontend
