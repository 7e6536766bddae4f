/*
 * Turns marked-up UTF-8 into runs of equally styled characters in one left-to-right pass. Parse
 * takes what stands between a '<' and the next '>', ReadTag recognises it and StyleState applies
 * it; if either refuses, the '<' becomes an ordinary character and scanning resumes right behind
 * it. StyleState holds the tags still open, and Append compares its current style and link with
 * the last run to extend that run or begin another. StripTags goes through the same pass, so both
 * agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <optional>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

// The colour is packed with red in the top byte and alpha in the lowest.
struct NamedColor {
    std::string_view name;
    unsigned rgba;
};

// Names must be lower case, because the lookup lowers the caller's text and compares exactly.
// Adding an entry means raising the array size too.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"aqua", 0x00ffffff},    {"black", 0x000000ff},     {"blue", 0x0000ffff},
    {"brown", 0xa52a2aff},   {"cyan", 0x00ffffff},      {"darkblue", 0x0000a0ff},
    {"fuchsia", 0xff00ffff}, {"green", 0x008000ff},     {"grey", 0x808080ff},
    {"gray", 0x808080ff},    {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},    {"navy", 0x000080ff},
    {"olive", 0x808000ff},   {"orange", 0xffa500ff},    {"purple", 0x800080ff},
    {"red", 0xff0000ff},     {"silver", 0xc0c0c0ff},    {"teal", 0x008080ff},
    {"white", 0xffffffff},   {"yellow", 0xffff00ff},
}};

// Maps each byte to 0..1: 0xffa500ff gives red 1, green 165/255 (about 0.647), blue 0 and alpha 1.
Color FromRgba(unsigned v) {
    return {((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f,
            (v & 0xff) / 255.0f};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters for bytes above 127: where char is signed they are negative, and
    // std::tolower is undefined for such values.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Tag values may be quoted with " or '.
std::string_view Unquote(std::string_view v) {
    // The length check keeps a lone quote from serving as both its own opening and closing mark.
    // Only one matching pair comes off; mismatched quotes stay.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

enum class TagKind { Bold, Italic, Color, Size, Link };

struct Tag {
    TagKind kind;
    bool closing = false;
    std::string value;  // argument of an opening tag
};

std::optional<TagKind> KindOf(std::string_view name) {
    std::string n = Lower(name);
    if (n == "b") return TagKind::Bold;
    if (n == "i") return TagKind::Italic;
    if (n == "color") return TagKind::Color;
    if (n == "size") return TagKind::Size;
    if (n == "link") return TagKind::Link;
    return std::nullopt;
}

// Reads the tag whose text (without the angle brackets) is `body`; nothing for unknown tags or
// bad arguments, which then stay visible as text.
std::optional<Tag> ReadTag(std::string_view body) {
    if (body.empty()) return std::nullopt;
    Tag tag;
    if (body.front() == '/') {
        // Everything after the slash must be the name, so "/color=red" is not a closing tag.
        auto kind = KindOf(body.substr(1));
        if (!kind) return std::nullopt;
        tag.kind = *kind;
        tag.closing = true;
        return tag;
    }
    // Without '=' the position is npos, and substr(0, npos) yields the whole body as the name.
    size_t eq = body.find('=');
    auto kind = KindOf(body.substr(0, eq));
    if (!kind) return std::nullopt;
    tag.kind = *kind;
    bool needsValue = *kind == TagKind::Color || *kind == TagKind::Size || *kind == TagKind::Link;
    // Rejects both mismatches: a value where none belongs ("b=1") and a missing one ("color"). An
    // empty value passes here; Apply then refuses it for a colour or size but accepts it for a
    // link.
    if (needsValue != (eq != std::string_view::npos)) return std::nullopt;
    if (needsValue) tag.value = std::string(Unquote(body.substr(eq + 1)));
    return tag;
}

// Accepts a positive whole number with an optional "px" in either case: "24px" gives 24. The
// number must use up all the text, so "12.5", "50%" and a bare "px" fail, as does a value too
// large for int. `out` changes only on success.
bool ParseSize(std::string_view v, int& out) {
    if (v.size() > 2 && Lower(v.substr(v.size() - 2)) == "px") v.remove_suffix(2);
    int n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || end != v.data() + v.size() || n <= 0) return false;
    out = n;
    return true;
}

// Each kind of tag is tracked separately, so tags need not nest: after "<b><i></b>" italic is
// still on. Bold and italic are counters, so an inner </b> leaves the outer <b> in force; the
// others are stacks, so closing one brings back the value before it.
struct StyleState {
    TextStyle base;
    int bold = 0, italic = 0;
    std::vector<Color> colors;
    std::vector<int> sizes;
    std::vector<std::string> links;

    TextStyle Current() const {
        TextStyle s = base;
        // Tags can add bold or italic to the base style but cannot take away what it already has.
        bool b = IsBold(base.fontStyle) || bold > 0;
        bool i = IsItalic(base.fontStyle) || italic > 0;
        s.fontStyle = MakeFontStyle(b, i);
        if (!colors.empty()) s.color = colors.back();
        if (!sizes.empty()) s.fontSize = sizes.back();
        return s;
    }
    std::string Link() const { return links.empty() ? std::string() : links.back(); }

    // Applies a tag; false when it cannot apply (a closing tag with nothing open, a bad value).
    bool Apply(const Tag& tag) {
        switch (tag.kind) {
            case TagKind::Bold:
                if (tag.closing && bold == 0) return false;
                bold += tag.closing ? -1 : 1;
                return true;
            case TagKind::Italic:
                if (tag.closing && italic == 0) return false;
                italic += tag.closing ? -1 : 1;
                return true;
            case TagKind::Color: {
                if (tag.closing) {
                    if (colors.empty()) return false;
                    colors.pop_back();
                    return true;
                }
                Color c;
                // Parsing comes before the push, so a bad colour leaves the stack untouched and
                // the tag shows as text.
                if (!RichText::TryParseColor(tag.value, c)) return false;
                colors.push_back(c);
                return true;
            }
            case TagKind::Size: {
                if (tag.closing) {
                    if (sizes.empty()) return false;
                    sizes.pop_back();
                    return true;
                }
                int n;
                if (!ParseSize(tag.value, n)) return false;
                sizes.push_back(n);
                return true;
            }
            case TagKind::Link:
                if (tag.closing) {
                    if (links.empty()) return false;
                    links.pop_back();
                    return true;
                }
                links.push_back(tag.value);
                return true;
        }
        return false;
    }
};

void Append(std::vector<TextSpan>& spans, char32_t c, const TextStyle& style,
            const std::string& link) {
    // Comparing with the last run, rather than starting one at each tag, means "a<b></b>b" still
    // gives a single run. Characters must arrive in text order.
    if (spans.empty() || !(spans.back().style == style) || spans.back().link != link)
        spans.push_back(TextSpan{{}, style, link});
    spans.back().text.push_back(c);
}

}  // namespace

bool RichText::TryParseColor(std::string_view text, Color& out) {
    text = Unquote(text);
    if (text.empty()) return false;
    if (text.front() != '#') {
        std::string n = Lower(text);
        for (const auto& nc : kNamedColors) {
            if (nc.name == n) {
                out = FromRgba(nc.rgba);
                return true;
            }
        }
        return false;
    }
    std::string_view hex = text.substr(1);
    // All digits are checked up front, so HexDigit cannot return -1 in the loops below.
    for (char c : hex)
        if (HexDigit(c) < 0) return false;
    unsigned v = 0;
    if (hex.size() == 3 || hex.size() == 4) {
        // Multiplying by 17 doubles a digit (0xf becomes 0xff): "#f80" gives 0xff8800, then opaque
        // alpha makes it 0xff8800ff.
        for (char c : hex)
            v = (v << 8) | static_cast<unsigned>(HexDigit(c) * 17);
        if (hex.size() == 3) v = (v << 8) | 0xff;
    } else if (hex.size() == 6 || hex.size() == 8) {
        for (char c : hex)
            v = (v << 4) | static_cast<unsigned>(HexDigit(c));
        if (hex.size() == 6) v = (v << 8) | 0xff;
    } else {
        return false;
    }
    out = FromRgba(v);
    return true;
}

std::vector<TextSpan> RichText::Parse(std::string_view text, const TextStyle& base, bool richText) {
    std::vector<TextSpan> spans;
    std::u32string chars = Utf8::Decode(text);
    if (!richText) {
        // Empty text gives no run at all, with or without markup.
        if (!chars.empty()) spans.push_back(TextSpan{std::move(chars), base, {}});
        return spans;
    }
    StyleState state;
    state.base = base;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == U'<') {
            // The nearest '>' may belong to a later tag. In "a < b <i>c" the first body is " b
            // <i", which is no tag, so that '<' is kept as text and <i> is still found afterwards.
            size_t close = chars.find(U'>', i + 1);
            if (close != std::u32string::npos) {
                std::string body =
                    Utf8::Encode(std::u32string_view(chars).substr(i + 1, close - i - 1));
                auto tag = ReadTag(body);
                if (tag && state.Apply(*tag)) {
                    // Lands on the '>', which the loop's own increment then steps past.
                    i = close;
                    continue;
                }
            }
        }
        Append(spans, chars[i], state.Current(), state.Link());
    }
    return spans;
}

std::string RichText::StripTags(std::string_view text) {
    std::u32string out;
    // The base style is irrelevant here, since only the characters of each run are kept.
    for (const auto& span : Parse(text, TextStyle{}))
        out += span.text;
    return Utf8::Encode(out);
}

}  // namespace engine
