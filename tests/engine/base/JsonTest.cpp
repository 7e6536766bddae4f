/*
 * Checks the JSON layer: how numbers and strings are written, how text is parsed, and how C++
 * values convert both ways. Many tests take a value through ToJson and DumpCompact to text, then
 * back through ParseJson and FromJson, and compare at both ends. FromJson reports a mismatch by
 * returning false, and the tests that look at the target afterwards expect its old value. Expected
 * texts are exact, so a change in number form or member order fails here.
 */
#include "engine/base/Json.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/JsonNumber.h"
#include "engine/base/ManualClock.h"

namespace engine {
namespace test_enums {

enum class SkinType { Shirt = 0, Trouser = 1, Hair = 2 };
// Supplies the names that NameOf and TryParse work with. Unnamed below goes without, to show that
// its numbers can still be read.
LUMORA_ENUM(SkinType, Shirt, Trouser, Hair)

enum class Posture { None = -1, Lying = 0, Sleep = 3 };
// The values include a negative and a gap, so a name can't be found by using the value as an
// index.
LUMORA_ENUM(Posture, None, Lying, Sleep)

enum class Unnamed { A, B };

// An enum inside a class takes a macro of its own, placed in the class body.
struct Holder {
    enum Mode { Off = 0, On = 5 };
    LUMORA_NESTED_ENUM(Mode, Off, On)
};

}  // namespace test_enums

namespace {

using test_enums::Holder;
using test_enums::Posture;
using test_enums::SkinType;

TEST(JsonNumber, ShortestFloatForms) {
    struct Case {
        float value;
        const char* text;
    };
    // The text is the shortest that reads back as the same float, so 0.1f + 0.2f is "0.3". Size
    // alone doesn't choose the exponent form: 1e7 becomes 1E+07 while the larger 16777216 is
    // written out. Whole numbers keep ".0", so they stay distinct from integers.
    const Case cases[] = {
        {0.2f, "0.2"},
        {1.0f, "1.0"},
        {1e-7f, "1E-07"},
        {123456.7f, "123456.7"},
        {-1.5f, "-1.5"},
        {-0.25f, "-0.25"},
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {100.0f, "100.0"},
        {0.1f + 0.2f, "0.3"},
        {3.14159274f, "3.1415927"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1234567.0f, "1234567.0"},
        {1e7f, "1E+07"},
        {16777216.0f, "16777216.0"},
        {1.5e10f, "1.5E+10"},
        {FLT_MAX, "3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatFloat(c.value), c.text);
        // NaN and the infinities stop here, because they become JSON strings and no longer match
        // the bare text.
        if (!std::isfinite(c.value)) continue;
        // Through the tree and the writer, and back.
        const std::string text = DumpCompact(ToJson(c.value));
        EXPECT_EQ(text, c.text);
        float back = 0;
        ASSERT_TRUE(FromJson(*ParseJson(text), back)) << text;
        // 0.0 equals -0.0, so comparing the values would not notice a lost sign.
        EXPECT_EQ(std::signbit(back), std::signbit(c.value));
        EXPECT_EQ(back, c.value) << text;
    }
}

TEST(JsonNumber, ShortestDoubleForms) {
    struct Case {
        double value;
        const char* text;
    };
    // 0.1 + 0.2 needs 17 digits to read back as the same double, so here it does not shorten to
    // 0.3. 1e14 is written out and 1e15 takes the exponent form.
    const Case cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3.0, "0.3333333333333333"},
        {1e14, "100000000000000.0"},
        {1e15, "1E+15"},
        {123456789012345680.0, "1.2345678901234568E+17"},
        {-2.5e-300, "-2.5E-300"},
        {5e-324, "5E-324"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatDouble(c.value), c.text);
        const std::string text = DumpCompact(ToJson(c.value));
        EXPECT_EQ(text, c.text);
        double back = 0;
        ASSERT_TRUE(FromJson(*ParseJson(text), back)) << text;
        EXPECT_EQ(back, c.value) << text;
    }
}

TEST(JsonNumber, NotANumberAndInfinitiesTravelAsStrings) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // JSON has no number literal for these values, so they are written as quoted names.
    EXPECT_EQ(DumpCompact(Json::array({ToJson(nan), ToJson(inf), ToJson(-inf)})),
              R"(["NaN","Infinity","-Infinity"])");
    const Json back = *ParseJson(R"(["NaN","Infinity","-Infinity","nan"])");
    float value = 0;
    ASSERT_TRUE(FromJson(back[0], value));
    EXPECT_TRUE(std::isnan(value));
    ASSERT_TRUE(FromJson(back[1], value));
    EXPECT_EQ(value, inf);
    ASSERT_TRUE(FromJson(back[2], value));
    EXPECT_EQ(value, -inf);
    // A known value, to show that the refused "nan" leaves the target alone: the names are
    // case-sensitive.
    value = 1;
    EXPECT_FALSE(FromJson(back[3], value));
    EXPECT_EQ(value, 1);
    // Past the float range reads as infinity rather than undefined behaviour.
    ASSERT_TRUE(FromJson(*ParseJson("1e300"), value));
    EXPECT_EQ(value, inf);
}

TEST(JsonNumber, IntegersAreRangeChecked) {
    int i = 7;
    EXPECT_TRUE(FromJson(*ParseJson("-12"), i));
    EXPECT_EQ(i, -12);
    // A real with no fraction is accepted as an integer; 3.5 is refused rather than rounded.
    EXPECT_TRUE(FromJson(*ParseJson("3.0"), i));
    EXPECT_EQ(i, 3);
    EXPECT_FALSE(FromJson(*ParseJson("3.5"), i));
    // One above the largest int.
    EXPECT_FALSE(FromJson(*ParseJson("2147483648"), i));
    EXPECT_FALSE(FromJson(*ParseJson("\"4\""), i));
    EXPECT_FALSE(FromJson(*ParseJson("true"), i));
    // Still the 3 from the last success, after four refusals.
    EXPECT_EQ(i, 3);
    int64_t big = 0;
    // The smallest int64 fits, while one past the largest is refused instead of wrapping.
    EXPECT_TRUE(FromJson(*ParseJson("-9223372036854775808"), big));
    EXPECT_EQ(big, std::numeric_limits<int64_t>::min());
    EXPECT_FALSE(FromJson(*ParseJson("9223372036854775808"), big));
    unsigned u = 0;
    EXPECT_FALSE(FromJson(*ParseJson("-1"), u));
    EXPECT_FALSE(FromJson(*ParseJson("-1.0"), u));
    int8_t small = 0;
    EXPECT_FALSE(FromJson(*ParseJson("300"), small));
    EXPECT_EQ(DumpCompact(ToJson(int64_t{-5})), "-5");
    EXPECT_EQ(DumpCompact(ToJson(uint64_t{18446744073709551615u})), "18446744073709551615");
}

TEST(JsonWriter, StringEscaping) {
    struct Case {
        std::string input;
        const char* text;
    };
    const Case cases[] = {
        {"plain", R"("plain")"},
        {"a\"b", R"("a\"b")"},
        {"back\\slash", R"("back\\slash")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {std::string("\x00\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
        {"\x7f", "\"\x7f\""},
        {"/ < > & '", R"("/ < > & '")"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
         "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\""},
        {"\xC2\x85|\xE2\x80\xA8|\xE2\x80\xA9", R"("\u0085|\u2028|\u2029")"},
        // Bytes that are not UTF-8 become U+FFFD so the document stays readable.
        {"a\xFF"
         "b",
         "\"a\xEF\xBF\xBD"
         "b\""},
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xE2\x82", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const Case& c : cases) {
        const std::string text = DumpCompact(Json(c.input));
        EXPECT_EQ(text, c.text);
        const auto back = ParseJson(text);
        ASSERT_TRUE(back.has_value()) << text;
        // Compares the text with itself written again, not with the input, since replaced bytes
        // can't be recovered.
        EXPECT_EQ(DumpCompact(*back), text);
    }
    // Member names go through the same escaping as values.
    EXPECT_EQ(DumpCompact(Json::object({{"k\"ey", 1}})), R"({"k\"ey":1})");
}

TEST(JsonWriter, CompactFormKeepsMemberOrder) {
    // Members come out in the order they were added, so zeta stays ahead of alpha.
    Json tree = Json::object();
    tree["zeta"] = 1;
    tree["alpha"] = Json::array({true, false, nullptr});
    tree["mid"] = Json::object({{"b", 0.5f}, {"a", "x"}});
    tree["empty"] = Json::object();
    tree["none"] = Json::array();
    EXPECT_EQ(
        DumpCompact(tree),
        R"({"zeta":1,"alpha":[true,false,null],"mid":{"b":0.5,"a":"x"},"empty":{},"none":[]})");
}

TEST(JsonWriter, TextRoundTripsUnchanged) {
    // Parsing must keep whatever the text tells apart: 1.0 from 1, -0.0 from 0, 1E-07 as an
    // exponent, and dates as plain strings. The last document leaves the raw string for its two
    // UTF-8 bytes, because escapes have no effect inside one.
    const char* documents[] = {
        R"({"setting":{"androidPnIndexes":{"RemindComeback":12},"soundVolume":1.0,"cameraSpeed":0.2},"user":{"lastTimeLogOut":"2024-03-05T13:07:08.1234567+07:00","money":-3,"name":null,"plantTime":"2024-03-05T06:07:08Z","tiny":1E-07,"big":1E+07,"whole":16777216.0,"neg":-0.0,"list":[1,2,3],"KeyCount":0}})",
        R"([0.1,0.30000000000000004,"NaN","\u0001\n",{},[],[[]],{"":""}])",
        R"("caf)"
        "\xC3\xA9"
        R"(")",
    };
    for (const char* document : documents) {
        const auto tree = ParseJson(document);
        ASSERT_TRUE(tree.has_value()) << document;
        EXPECT_EQ(DumpCompact(*tree), document);
    }
}

TEST(Json, ParseErrorsAreValuesAndCommentsAreAllowed) {
    std::string error;
    // The error text is optional; the calls without the pointer just return nothing. Comments are
    // accepted, but a trailing comma is not.
    EXPECT_FALSE(ParseJson("{\"a\":", &error).has_value());
    EXPECT_NE(error.find("parse error"), std::string::npos);
    EXPECT_FALSE(ParseJson("").has_value());
    EXPECT_FALSE(ParseJson("[1,]").has_value());
    const auto commented = ParseJson("// heading\n{ /* note */ \"a\": 1 }");
    ASSERT_TRUE(commented.has_value());
    EXPECT_EQ((*commented)["a"], 1);
    EXPECT_EQ(JsonTypeName(*ParseJson("[]")), "array");
    EXPECT_EQ(JsonTypeName(*ParseJson("2.5")), "number");
}

// The library's own reading of the text, which ParseJson must match member for member.
Json LibraryParse(const std::string& text) {
    // With exceptions on, a malformed document throws and fails the test instead of yielding a
    // discarded value as the reference.
    return Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

TEST(Json, ParsedObjectsMatchTheLibraryInOrderAndRepeatedNames) {
    // A big object: names repeated before and after it has grown large, nested values, arrays
    // of objects.
    std::string big = "{";
    // 7 and 300 share no factor, so i * 7 % 300 takes each value from 0 to 299 once: 300 distinct
    // names, out of numeric order.
    for (int i = 0; i < 300; ++i)
        big += "\"" + std::to_string(i * 7 % 300) + "_1\":" + (i % 2 ? "true" : "false") + ",";
    // Three names come up again and "last" is new, which makes the 301 members expected below.
    big += R"("5_1":null,"280_1":[1,{"a":{"b":[2,3]},"a":4}],"0_1":{"x":1,"x":2},"last":"end"})";
    const std::vector<std::string> documents = {
        big,
        R"({"a":1,"b":2,"a":3})",
        R"([{"k":1},{"k":2,"k":[{"k":3}]},[[],{}]])",
        "// heading\n{ /* note */ \"a\": 1, \"a\": [true] }",
        R"("text")",
        "12",
    };
    for (const std::string& document : documents) {
        SCOPED_TRACE(document.substr(0, 40));
        const std::optional<Json> parsed = ParseJson(document);
        ASSERT_TRUE(parsed.has_value());
        const Json reference = LibraryParse(document);
        EXPECT_EQ(*parsed, reference);
        // The written text shows member order as well as values, so a repeated name that moved
        // would be seen.
        EXPECT_EQ(DumpCompact(*parsed), DumpCompact(reference));
    }
    EXPECT_EQ(ParseJson(big)->size(), 301u);
    // The last value given for a name wins: null replaces the earlier boolean.
    EXPECT_EQ((*ParseJson(big))["5_1"], nullptr);
}

TEST(Json, EnumsAsIntegersAndEnumKeysByName) {
    // Enum values are written as numbers; names are used for map keys further down.
    EXPECT_EQ(DumpCompact(ToJson(Posture::None)), "-1");
    EXPECT_EQ(DumpCompact(ToJson(SkinType::Hair)), "2");
    EXPECT_EQ(NameOf(Posture::Sleep), "Sleep");
    // A value without a name gives an empty string, and TryParse wants the exact case.
    EXPECT_EQ(NameOf(static_cast<Posture>(7)), "");
    EXPECT_EQ(TryParse<SkinType>("Trouser"), SkinType::Trouser);
    EXPECT_FALSE(TryParse<SkinType>("trouser").has_value());
    EXPECT_EQ(NameOf(Holder::On), "On");
    EXPECT_EQ(TryParse<Holder::Mode>("On"), Holder::On);

    Posture posture = Posture::Lying;
    // Reading takes either the number or the name.
    EXPECT_TRUE(FromJson(Json(3), posture));
    EXPECT_EQ(posture, Posture::Sleep);
    EXPECT_TRUE(FromJson(Json("None"), posture));
    EXPECT_EQ(posture, Posture::None);
    EXPECT_FALSE(FromJson(Json("Standing"), posture));
    test_enums::Unnamed unnamed{};
    EXPECT_TRUE(FromJson(Json(1), unnamed));
    EXPECT_EQ(unnamed, test_enums::Unnamed::B);

    nlohmann::ordered_map<SkinType, bool> tabs;
    tabs[SkinType::Trouser] = true;
    tabs[SkinType::Shirt] = false;
    // 9 has no name, so its key is written as the number and read back to the same value.
    tabs[static_cast<SkinType>(9)] = false;
    const std::string text = DumpCompact(ToJson(tabs));
    EXPECT_EQ(text, R"({"Trouser":true,"Shirt":false,"9":false})");
    nlohmann::ordered_map<SkinType, bool> back;
    ASSERT_TRUE(FromJson(*ParseJson(text), back));
    EXPECT_EQ(back, tabs);
    EXPECT_EQ(DumpCompact(ToJson(back)), text);

    // One unknown key refuses the whole object, and the map keeps what it held.
    EXPECT_FALSE(FromJson(*ParseJson(R"({"Shoes":true})"), back));
    EXPECT_EQ(back, tabs);
}

TEST(Json, MapsWithIntegerAndStringKeys) {
    // std::map sorts by the integer, so -2 comes before 10; sorting by text plays no part.
    const std::map<int, std::string> byIndex = {{-2, "a"}, {10, "b"}};
    EXPECT_EQ(DumpCompact(ToJson(byIndex)), R"({"-2":"a","10":"b"})");
    std::map<int, std::string> back;
    ASSERT_TRUE(FromJson(ToJson(byIndex), back));
    EXPECT_EQ(back, byIndex);
    // Keys must be whole integers with nothing around them: letters, a fraction and a leading
    // space are refused, as is a value of the wrong type.
    for (const char* bad : {R"({"x":"a"})", R"({"1.5":"a"})", R"({" 1":"a"})", R"({"1":2})"}) {
        EXPECT_FALSE(FromJson(*ParseJson(bad), back)) << bad;
    }
    nlohmann::ordered_map<std::string, bool> done;
    done["4_2"] = false;
    done["1_1"] = true;
    EXPECT_EQ(DumpCompact(ToJson(done)), R"({"4_2":false,"1_1":true})");
}

TEST(Json, ListsOptionalsAndStrings) {
    const std::vector<std::string> ids = {"a", "b"};
    EXPECT_EQ(DumpCompact(ToJson(ids)), R"(["a","b"])");
    // Starts with a 9 to show that a list is taken whole or not at all: the valid 1 before the bad
    // element must not get in.
    std::vector<int> numbers = {9};
    EXPECT_FALSE(FromJson(*ParseJson("[1,\"2\"]"), numbers));
    EXPECT_EQ(numbers, std::vector<int>{9});
    ASSERT_TRUE(FromJson(*ParseJson("[1,2]"), numbers));
    EXPECT_EQ(numbers, (std::vector<int>{1, 2}));
    // std::vector<bool> packs its elements and can't hand out a bool& to one, so it gets a check
    // of its own in both directions.
    std::vector<bool> flags;
    ASSERT_TRUE(FromJson(*ParseJson("[true,false]"), flags));
    EXPECT_EQ(DumpCompact(ToJson(flags)), "[true,false]");

    std::optional<int> maybe = 3;
    EXPECT_EQ(DumpCompact(ToJson(maybe)), "3");
    // Null empties the optional, and an empty optional is written as null.
    ASSERT_TRUE(FromJson(Json(nullptr), maybe));
    EXPECT_FALSE(maybe.has_value());
    EXPECT_EQ(DumpCompact(ToJson(maybe)), "null");

    std::string name = "Player";
    // A string reads null as empty text, but a number isn't converted.
    ASSERT_TRUE(FromJson(Json(nullptr), name));
    EXPECT_EQ(name, "");
    EXPECT_FALSE(FromJson(Json(5), name));
}

TEST(Json, DatesAndSpans) {
    // Local text needs a fixed offset: the clock's +02:00 is what appears in the expected string.
    // The clock is a local variable, so it is uninstalled below before it goes out of scope.
    ManualClock clock(DateTime(2024, 3, 5, 6, 0, 0, DateTimeKind::Utc), TimeSpan(2, 0, 0));
    Clock::SetCurrent(&clock);
    const DateTime local(2024, 3, 5, 8, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(DumpCompact(ToJson(local)), R"("2024-03-05T08:00:00+02:00")");
    EXPECT_EQ(DumpCompact(ToJson(DateTime::MinValue())), R"("0001-01-01T00:00:00")");
    DateTime back;
    ASSERT_TRUE(FromJson(ToJson(local), back));
    EXPECT_EQ(back, local);
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    EXPECT_FALSE(FromJson(Json("yesterday"), back));
    EXPECT_FALSE(FromJson(Json(5), back));
    Clock::SetCurrent(nullptr);

    // 1 day, 2 h, 3 min, 4 s and 5 ms. The fraction is written with all seven tick digits, unlike
    // a DateTime's, which drops trailing zeros.
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(DumpCompact(ToJson(span)), R"("1.02:03:04.0050000")");
    TimeSpan spanBack;
    ASSERT_TRUE(FromJson(ToJson(span), spanBack));
    EXPECT_EQ(spanBack, span);
}

TEST(Json, VectorsQuaternionsAndColours) {
    EXPECT_EQ(DumpCompact(ToJson(Vector3(1.2f, 0.9f, -3.0f))), "[1.2,0.9,-3.0]");
    Vector3 v;
    // Components may be written as integers, and an object with named members is accepted as well
    // as an array.
    ASSERT_TRUE(FromJson(*ParseJson("[1.2, 0.9, -3]"), v));
    EXPECT_EQ(v, Vector3(1.2f, 0.9f, -3.0f));
    ASSERT_TRUE(FromJson(*ParseJson(R"({"x":1,"y":2,"z":3})"), v));
    EXPECT_EQ(v, Vector3(1, 2, 3));
    // Too few or too many components, a missing member, plain text, and a component of the wrong
    // type. The vector keeps its last good value throughout.
    for (const char* bad : {"[1,2]", "[1,2,3,4]", R"({"x":1,"y":2})", "\"1,2,3\"", "[1,\"a\",3]"}) {
        EXPECT_FALSE(FromJson(*ParseJson(bad), v)) << bad;
    }
    EXPECT_EQ(v, Vector3(1, 2, 3));
    Vector2 v2;
    ASSERT_TRUE(FromJson(*ParseJson("[0.5,0.25]"), v2));
    EXPECT_EQ(v2, Vector2(0.5f, 0.25f));
    Vector4 v4;
    ASSERT_TRUE(FromJson(ToJson(Vector4(1, 2, 3, 4)), v4));
    EXPECT_EQ(v4, Vector4(1, 2, 3, 4));

    Quaternion q;
    EXPECT_EQ(DumpCompact(ToJson(q)), "[0.0,0.0,0.0,1.0]");
    // Reading normalises: a length of 2 along y becomes 1. All zeros have no direction to
    // normalise, so they are refused.
    ASSERT_TRUE(FromJson(*ParseJson("[0, 2, 0, 0]"), q));
    EXPECT_EQ(q.y, 1.0f);
    EXPECT_FALSE(FromJson(*ParseJson("[0, 0, 0, 0]"), q));

    Color c;
    // With three components alpha defaults to 1.
    ASSERT_TRUE(FromJson(*ParseJson("[1, 0.5, 0]"), c));
    EXPECT_EQ(c, Color(1, 0.5f, 0, 1));
    ASSERT_TRUE(FromJson(*ParseJson(R"({"r":0,"g":0,"b":1,"a":0.5})"), c));
    EXPECT_EQ(c, Color(0, 0, 1, 0.5f));
    // Text is read as a hex colour, again with full alpha; a colour's name is refused.
    ASSERT_TRUE(FromJson(*ParseJson("\"#FF0000\""), c));
    EXPECT_EQ(c, Color::red);
    EXPECT_EQ(DumpCompact(ToJson(Color::yellow)), "[1.0,0.92156863,0.015686275,1.0]");
    EXPECT_FALSE(FromJson(*ParseJson("\"red\""), c));
}

}  // namespace
}  // namespace engine
