/*
 * Checks text measuring and placement without a real font. Every character has a fixed advance, so
 * the expected sizes can be worked out by hand. PreferredSize is asked for the room a text needs
 * at a given width, 0 meaning no wrapping, while Layout places glyphs and lines in a rectangle and
 * its result answers which link lies under a point.
 */
#include <gtest/gtest.h>

#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

// 10 units a character, 20 a line at size 20.
const FixedAdvanceFontMetrics kMetrics(0.5f, 1.0f);

TextSettings Settings(TextAnchor a = TextAnchor::UpperLeft) {
    TextSettings s;
    s.style.fontSize = 20;
    s.alignment = a;
    return s;
}

TEST(TextLayout, PreferredSizeUnwrappedAndWrapped) {
    auto s = Settings();
    EXPECT_EQ(TextLayout::PreferredSize("hello world", s, 0, kMetrics), Vector2(110, 20));
    // Wrapped at 60: "hello " / "world"; trailing spaces do not count.
    EXPECT_EQ(TextLayout::PreferredSize("hello world", s, 60, kMetrics), Vector2(50, 40));
    // A word wider than the line is cut between characters.
    EXPECT_EQ(TextLayout::PreferredSize("abcdefgh", s, 30, kMetrics), Vector2(30, 60));
    // The empty line between the two breaks still takes its full height, giving 3 x 20.
    EXPECT_EQ(TextLayout::PreferredSize("a\n\nb", s, 0, kMetrics), Vector2(10, 60));
    // Empty text has no line at all, so even the height is 0.
    EXPECT_EQ(TextLayout::PreferredSize("", s, 0, kMetrics), Vector2(0, 0));
    // Tags take no room; a larger size makes a taller line.
    EXPECT_EQ(TextLayout::PreferredSize("<b>ab</b><size=40>c</size>", s, 0, kMetrics),
              Vector2(40, 40));
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(TextLayout::PreferredSize("hello world", s, 60, kMetrics), Vector2(110, 20));
}

// Spacing scales the step from one line to the next, not the first line: 20 + 2 x 20 x 1.5 = 80.
TEST(TextLayout, LineSpacingAddsBetweenLinesOnly) {
    auto s = Settings();
    s.lineSpacing = 1.5f;
    EXPECT_FLOAT_EQ(TextLayout::PreferredSize("a", s, 0, kMetrics).y, 20);
    EXPECT_FLOAT_EQ(TextLayout::PreferredSize("a\nb\nc", s, 0, kMetrics).y, 80);
}

// "ab" is a 20 x 20 block and y points up. Right alignment starts it at 50 - 20 = 30, the middle
// at -10 with its top at 10, and the lower edge puts its top at -50 + 20 = -30.
TEST(TextLayout, AlignmentPlacesLinesInTheRect) {
    const Rect rect(-50, -50, 100, 100);
    struct Case {
        TextAnchor a;
        float x, top;
    } cases[] = {
        {TextAnchor::UpperLeft, -50, 50},    {TextAnchor::UpperRight, 30, 50},
        {TextAnchor::MiddleCenter, -10, 10}, {TextAnchor::LowerLeft, -50, -30},
        {TextAnchor::LowerRight, 30, -30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.a));
        auto r = TextLayout::Layout("ab", Settings(c.a), rect, kMetrics);
        ASSERT_EQ(r.glyphs.size(), 2u);
        EXPECT_FLOAT_EQ(r.glyphs[0].rect.x, c.x);
        EXPECT_FLOAT_EQ(r.glyphs[0].rect.yMax(), c.top);
        EXPECT_FLOAT_EQ(r.glyphs[1].rect.x, c.x + 10);
    }
}

// Two words need 70 units and the width is 40, so each word gets a line. Three lines are 60 tall;
// only two fit in 50.
TEST(TextLayout, TruncateDropsLinesThatDoNotFit) {
    const Rect rect(0, 0, 40, 50);
    auto s = Settings();
    auto r = TextLayout::Layout("aaa bbb ccc", s, rect, kMetrics);
    EXPECT_EQ(r.lines.size(), 2u);
    EXPECT_FLOAT_EQ(r.height, 40);
    s.verticalOverflow = VerticalWrapMode::Overflow;
    r = TextLayout::Layout("aaa bbb ccc", s, rect, kMetrics);
    EXPECT_EQ(r.lines.size(), 3u);
}

TEST(TextLayout, LinkUnderAPoint) {
    const Rect rect(0, 0, 200, 20);
    auto r = TextLayout::Layout("see <link=\"https://www.x.org\">this</link> now", Settings(), rect,
                                kMetrics);
    // "see " takes 0..40, "this" 40..80.
    ASSERT_NE(r.LinkAt({45, 10}), nullptr);
    EXPECT_EQ(*r.LinkAt({45, 10}), "https://www.x.org");
    EXPECT_EQ(r.LinkAt({35, 10}), nullptr);
    EXPECT_EQ(r.LinkAt({85, 10}), nullptr);
    // Level with the link across, but above the line, which ends at y 20.
    EXPECT_EQ(r.LinkAt({45, 30}), nullptr);
}

}  // namespace
}  // namespace engine
