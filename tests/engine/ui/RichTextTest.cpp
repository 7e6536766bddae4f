/*
 * Checks how markup becomes styled runs of text, how colours are read and how UTF-8 is converted.
 * The parser tests hand RichText::Parse a string and a base style, then compare the spans that
 * come back, in reading order, with the expected text, style and link. Span text is held decoded,
 * so it is encoded to UTF-8 again before it is compared with a literal.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

std::string Text(const TextSpan& s) {
    return Utf8::Encode(s.text);
}

// A run ends wherever the style changes. "c" sits inside both b and i and gets both, "e" takes the
// new size but keeps the red around it, and "f", after the last closing tag, is back to the base
// style.
TEST(RichText, TagsSplitRunsAndNest) {
    TextStyle base{20, FontStyle::Normal, {1, 1, 1, 1}};
    auto spans =
        RichText::Parse("a<b>b<i>c</i></b><color=#ff0000>d<size=30>e</size></color>f", base);
    ASSERT_EQ(spans.size(), 6u);
    EXPECT_EQ(Text(spans[0]), "a");
    EXPECT_EQ(spans[0].style, base);
    EXPECT_EQ(Text(spans[1]), "b");
    EXPECT_EQ(spans[1].style.fontStyle, FontStyle::Bold);
    EXPECT_EQ(Text(spans[2]), "c");
    EXPECT_EQ(spans[2].style.fontStyle, FontStyle::BoldAndItalic);
    EXPECT_EQ(Text(spans[3]), "d");
    EXPECT_EQ(spans[3].style.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(Text(spans[4]), "e");
    EXPECT_EQ(spans[4].style.fontSize, 30);
    EXPECT_EQ(spans[4].style.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(Text(spans[5]), "f");
    EXPECT_EQ(spans[5].style, base);
}

TEST(RichText, LinksCarryTheirIdInAnyQuoting) {
    const char* texts[] = {"go <link=\"https://www.a.com\">here</link>!",
                           "go <link='https://www.a.com'>here</link>!",
                           "go <link=https://www.a.com>here</link>!"};
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        auto spans = RichText::Parse(t, TextStyle{});
        ASSERT_EQ(spans.size(), 3u);
        EXPECT_EQ(spans[0].link, "");
        EXPECT_EQ(Text(spans[1]), "here");
        EXPECT_EQ(spans[1].link, "https://www.a.com");
        EXPECT_EQ(spans[2].link, "");
    }
}

// A tag that cannot be applied is kept letter for letter, along with its closing tag. "<b>never
// closed" differs: its opening tag is valid, so it is consumed even though nothing ends it.
TEST(RichText, UnknownOrBrokenTagsStayVisible) {
    struct Case {
        const char* in;
        const char* shown;
    } cases[] = {
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<u>x</u>", "<u>x</u>"},
        {"a</b>c", "a</b>c"},  // nothing open
        {"<color=nope>x</color>", "<color=nope>x</color>"},
        {"<size=0>x</size>", "<size=0>x</size>"},
        {"<size=abc>x", "<size=abc>x"},
        {"<b>never closed", "never closed"},
        {"<b", "<b"},
        {"<link>x</link>", "<link>x</link>"},  // a link needs an id
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(RichText::StripTags(c.in), c.shown);
    }
}

TEST(RichText, PlainModeKeepsMarkup) {
    auto spans = RichText::Parse("<b>x</b>", TextStyle{}, false);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(Text(spans[0]), "<b>x</b>");
}

// Eight hex digits end in alpha, so 80 gives 128 of 255; three digits are one per channel with
// full alpha. Quotes around a value and capitals in a name are accepted.
TEST(RichText, Colors) {
    struct Case {
        const char* in;
        bool ok;
        Color c;
    } cases[] = {
        {"#00ff0080", true, {0, 1, 0, 128 / 255.0f}},
        {"#0F0", true, {0, 1, 0, 1}},
        {"\"#ffffff\"", true, {1, 1, 1, 1}},
        {"Yellow", true, {1, 1, 0, 1}},
        {"#12345", false, {}},
        {"#gg0000", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        Color out;
        EXPECT_EQ(RichText::TryParseColor(c.in, out), c.ok);
        if (c.ok) {
            EXPECT_FLOAT_EQ(out.r, c.c.r);
            EXPECT_FLOAT_EQ(out.g, c.c.g);
            EXPECT_FLOAT_EQ(out.b, c.c.b);
            EXPECT_FLOAT_EQ(out.a, c.c.a);
        }
    }
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    EXPECT_EQ(Utf8::Decode("h\xC3\xA9llo"), U"h\u00e9llo");
    EXPECT_EQ(Utf8::Decode("\xE1\xBB\x87"), U"\u1ec7");
    EXPECT_EQ(Utf8::Decode("\xF0\x9F\x98\x80"), U"\U0001F600");
    EXPECT_EQ(Utf8::Decode("a\xC3"), U"a\uFFFD");          // cut short
    EXPECT_EQ(Utf8::Decode("\xC0\xAF"), U"\uFFFD\uFFFD");  // overlong
    EXPECT_EQ(Utf8::Decode("\xFF"), U"\uFFFD");
    EXPECT_EQ(Utf8::Encode(U"h\u00e9\U0001F600"), "h\xC3\xA9\xF0\x9F\x98\x80");
    // Counts characters, not bytes: these four bytes make two.
    EXPECT_EQ(Utf8::Length("\xC3\xA9\xC3\xA9"), 2u);
}

}  // namespace
}  // namespace engine
