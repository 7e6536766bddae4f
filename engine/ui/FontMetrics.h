// How wide characters are and how tall lines are. The front-end supplies metrics of the fonts it
// draws with; headless runs measure with fixed advances, so sizes stay deterministic.
#pragma once

#include "engine/ui/TextTypes.h"

namespace engine {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Horizontal advance of one character in canvas units.
    virtual float Advance(char32_t c, int fontSize, FontStyle style) const = 0;
    // Height of one line (ascent plus descent) at the size.
    virtual float LineHeight(int fontSize) const = 0;
};

// Every character advances by `advance` x font size (a tab by four spaces, a line break by
// nothing); lines are `lineHeight` x font size tall.
class FixedAdvanceFontMetrics : public FontMetrics {
public:
    explicit FixedAdvanceFontMetrics(float advance = 0.5f, float lineHeight = 1.2f)
        : advance_(advance), lineHeight_(lineHeight) {}

    float Advance(char32_t c, int fontSize, FontStyle style) const override;
    float LineHeight(int fontSize) const override { return lineHeight_ * fontSize; }

private:
    float advance_;
    float lineHeight_;
};

}  // namespace engine
