// Character widths and line heights of the fonts the window draws text with, copied out of the
// font atlas so that the UI measures exactly what is drawn. The copy owns its numbers: it stays
// valid after the window's drawing context is gone.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/FontMetrics.h"

struct ImFont;

namespace frontend {

struct FontFaceMetrics {
    float bakedSize = 1;  // the pixel size the numbers below are measured at
    float ascent = 1;     // above the baseline
    float descent = 0;    // below it (a negative number)
    float fallbackAdvance = 0.5f;
    std::vector<float> advances;  // by code point; missing ones use the fallback

    static FontFaceMetrics FromFont(const ImFont& font);
    float AdvanceAtBakedSize(char32_t c) const;
};

class AtlasFontMetrics : public engine::FontMetrics {
public:
    // One face per FontStyle (Normal, Bold, Italic, BoldAndItalic).
    explicit AtlasFontMetrics(std::array<FontFaceMetrics, 4> faces) : faces_(std::move(faces)) {}

    float Advance(char32_t c, int fontSize, engine::FontStyle style) const override;
    float LineHeight(int fontSize) const override;
    // Where the top of a line is above its baseline, at a size.
    float Ascent(int fontSize, engine::FontStyle style) const;

    const FontFaceMetrics& face(engine::FontStyle style) const;

private:
    std::array<FontFaceMetrics, 4> faces_;
};

}  // namespace frontend
