/*
 * Turns text into positioned character cells, or just into the size it needs. Parsed spans are
 * flattened into one list of measured characters, which is split into index ranges and then
 * measured line by line. Layout goes on to drop lines that do not fit and places the rest from the
 * top down, while PreferredSize stops at the measurements. Both share the same breaking and
 * measuring steps, so sizes and placement follow the same rules.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/RichText.h"

namespace engine {

namespace {

// One flat list lets a line break fall anywhere, regardless of style changes; `span` leads back to
// the style and link.
struct Char {
    char32_t c;
    int span;
    float advance;
    float lineHeight;
};

// Half-open range of indices into the measured characters: `end` is not part of the line.
struct LineRange {
    size_t begin, end;
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

std::vector<Char> Measure(const std::vector<TextSpan>& spans, const FontMetrics& metrics) {
    std::vector<Char> chars;
    for (size_t s = 0; s < spans.size(); ++s) {
        const TextStyle& st = spans[s].style;
        float lh = metrics.LineHeight(st.fontSize);
        for (char32_t c : spans[s].text) {
            // Carriage returns are dropped, so a CR LF pair counts as one line break.
            if (c == U'\r') continue;
            chars.push_back(
                {c, static_cast<int>(s), metrics.Advance(c, st.fontSize, st.fontStyle), lh});
        }
    }
    return chars;
}

// Breaks at line feeds and, when `wrapWidth` > 0, after the last space that keeps a line within
// the width; a word wider than the width is broken between characters.
std::vector<LineRange> BreakLines(const std::vector<Char>& chars, float wrapWidth) {
    std::vector<LineRange> lines;
    // The small slack keeps float rounding from wrapping text that exactly fills the width: 100
    // allows 100.01.
    const float limit = wrapWidth + 1e-4f * std::max(1.0f, wrapWidth);
    size_t begin = 0, lastBreak = 0;
    bool haveBreak = false;
    float width = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const Char& ch = chars[i];
        if (ch.c == U'\n') {
            // The line feed belongs to neither line, so it gets no cell.
            lines.push_back({begin, i});
            begin = i + 1;
            width = 0;
            haveBreak = false;
            continue;
        }
        // Spaces never trigger a wrap and may hang past the edge. `i > begin` leaves at least one
        // character on each wrapped line, so the loop ends even when a single character is too
        // wide. With advances of 1 and a width of 5, "ab cdefgh" breaks after the space when it
        // reaches "e", then inside the word, giving "ab ", "cdefg" and "h".
        while (wrapWidth > 0 && !IsSpace(ch.c) && i > begin && width + ch.advance > limit) {
            if (haveBreak && lastBreak > begin) {
                lines.push_back({begin, lastBreak});
                begin = lastBreak;
                width = 0;
                // The characters after the space move to the new line, so its width starts with
                // theirs. If the current one still does not fit, the loop runs again and cuts
                // right before it.
                for (size_t k = begin; k < i; ++k)
                    width += chars[k].advance;
            } else {
                lines.push_back({begin, i});
                begin = i;
                width = 0;
            }
            haveBreak = false;
        }
        width += ch.advance;
        if (IsSpace(ch.c)) {
            // The break lies after the space, which therefore stays on the line it ends.
            lastBreak = i + 1;
            haveBreak = true;
        }
    }
    // Added even when empty, so text ending in a line feed has a blank last line.
    lines.push_back({begin, chars.size()});
    return lines;
}

struct MeasuredLine {
    LineRange range;
    float width;
    float height;
};

std::vector<MeasuredLine> MeasureLines(const std::vector<Char>& chars,
                                       const std::vector<LineRange>& ranges, float emptyHeight) {
    std::vector<MeasuredLine> out;
    out.reserve(ranges.size());
    for (const auto& r : ranges) {
        float h = 0, w = 0, trimmed = 0;
        for (size_t k = r.begin; k < r.end; ++k) {
            h = std::max(h, chars[k].lineHeight);
            w += chars[k].advance;
            // The width is taken at the last non-space character, so trailing spaces do not shift
            // alignment but inner ones count.
            if (!IsSpace(chars[k].c)) trimmed = w;
        }
        out.push_back({r, trimmed, r.begin == r.end ? emptyHeight : h});
    }
    return out;
}

// Height of a block of lines: every line but the last advances by its height x the spacing.
float BlockHeight(const std::vector<MeasuredLine>& lines, size_t count, float spacing) {
    // Three lines of height 10 at spacing 1.5 give 15 + 15 + 10 = 40.
    float h = 0;
    for (size_t i = 0; i < count; ++i)
        h += (i + 1 < count) ? lines[i].height * spacing : lines[i].height;
    return h;
}

}  // namespace

const std::string* TextLayoutResult::LinkAt(Vector2 point) const {
    for (const auto& g : glyphs) {
        if (g.rect.Contains(point)) {
            // The returned pointer refers into `spans` and is valid only as long as this result
            // and its spans are.
            const std::string& link = spans[static_cast<size_t>(g.span)].link;
            return link.empty() ? nullptr : &link;
        }
    }
    return nullptr;
}

TextLayoutResult TextLayout::Layout(std::string_view text, const TextSettings& settings,
                                    const Rect& rect, const FontMetrics& metrics) {
    TextLayoutResult result;
    result.spans = RichText::Parse(text, settings.style, settings.richText);
    std::vector<Char> chars = Measure(result.spans, metrics);
    if (chars.empty()) return result;  // an empty text takes no room
    bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    // A width of 0 means no wrapping, so a rectangle of zero width also leaves lines unbroken.
    auto lines = MeasureLines(chars, BreakLines(chars, wrap ? rect.width : 0),
                              metrics.LineHeight(settings.style.fontSize));

    size_t shown = lines.size();
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
        const float limit = rect.height + 1e-4f * std::max(1.0f, rect.height);
        // Whole lines are dropped from the end, possibly all of them. With the three lines of 10
        // at spacing 1.5, a height of 35 is less than 40, so two remain, taking 25.
        while (shown > 0 && BlockHeight(lines, shown, settings.lineSpacing) > limit)
            --shown;
    }
    float blockHeight = BlockHeight(lines, shown, settings.lineSpacing);
    Vector2 frac = AnchorFractions(settings.alignment);
    // With y up, this is the top edge of the first line. For a block of 40 in a height of 100
    // starting at 0, it is 100 at the top, 70 in the middle and 40 at the bottom.
    float top = rect.yMin() + blockHeight + (rect.height - blockHeight) * frac.y;

    for (size_t li = 0; li < shown; ++li) {
        const MeasuredLine& ml = lines[li];
        TextLine line;
        line.top = top;
        line.height = ml.height;
        line.width = ml.width;
        line.firstGlyph = static_cast<int>(result.glyphs.size());
        // Each line is aligned by its own width: a line of 40 centred in 100 starts 30 in.
        float x = rect.xMin() + (rect.width - ml.width) * frac.x;
        for (size_t k = ml.range.begin; k < ml.range.end; ++k) {
            const Char& ch = chars[k];
            // Cells take the full line height, so smaller characters in a mixed line can be hit
            // over its whole height.
            result.glyphs.push_back({ch.c, Rect(x, top - ml.height, ch.advance, ml.height), ch.span,
                                     static_cast<int>(li)});
            x += ch.advance;
        }
        line.glyphCount = static_cast<int>(result.glyphs.size()) - line.firstGlyph;
        result.lines.push_back(line);
        result.width = std::max(result.width, ml.width);
        // The same step as in BlockHeight; the two must agree or the block would miss its aligned
        // position.
        top -= ml.height * settings.lineSpacing;
    }
    result.height = blockHeight;
    return result;
}

Vector2 TextLayout::PreferredSize(std::string_view text, const TextSettings& settings,
                                  float wrapWidth, const FontMetrics& metrics) {
    auto spans = RichText::Parse(text, settings.style, settings.richText);
    std::vector<Char> chars = Measure(spans, metrics);
    if (chars.empty()) return {0, 0};
    bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    auto lines = MeasureLines(chars, BreakLines(chars, wrap ? wrapWidth : 0),
                              metrics.LineHeight(settings.style.fontSize));
    float w = 0;
    for (const auto& l : lines)
        w = std::max(w, l.width);
    return {w, BlockHeight(lines, lines.size(), settings.lineSpacing)};
}

}  // namespace engine
