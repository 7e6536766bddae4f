/*
 * Measures text without font data: at advance 0.5 and size 20, a letter takes 10.
 */
#include "engine/ui/FontMetrics.h"

namespace engine {

float FixedAdvanceFontMetrics::Advance(char32_t c, int fontSize, FontStyle) const {
    if (c == U'\n' || c == U'\r') return 0;
    float w = advance_ * fontSize;
    return c == U'\t' ? 4 * w : w;
}

}  // namespace engine
