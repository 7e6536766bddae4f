/*
 * Runs plain structs through Reflect, which one function serves for both writing to JSON and
 * reading back. User gathers the kinds of member that need their own handling: enums, maps with
 * enum or int keys, an optional, nested structs and computed properties. Reading is lenient by
 * default: absent members keep their values, and a mismatch is reported by its path while the rest
 * goes on.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/JsonWriter.h"
#include "engine/core/Fields.h"

using namespace engine;

namespace fieldstest {

enum class Skin { Shirt = 0, Trouser = 1, Hair = 2 };
LUMORA_ENUM(Skin, Shirt, Trouser, Hair)

struct Plant {
    int type = 0;
    float size = 1;
    void Reflect(Fields& f) { f("type", type)("size", size); }
};

struct Garden {
    std::map<std::string, Plant> plants;
    std::vector<int> levels;
    void Reflect(Fields& f) { f("plants", plants)("levels", levels); }
};

struct User {
    int money = 0;
    float cameraSpeed = 0.2f;
    std::string name = "Player";
    Skin favourite = Skin::Hair;
    // Enum keys are written as names, since JSON keys are text, while an enum value such as
    // favourite is written as its number.
    std::map<Skin, bool> viewed;
    std::map<int, std::string> slots;
    std::optional<int> best;
    Garden garden;
    int keys = 0;

    int KeyCount() const { return keys; }
    // Limits the count to 0 through 3: -1 gives 0 and 7 gives 3.
    void SetKeyCount(int v) { keys = v < 0 ? 0 : v > 3 ? 3 : v; }
    bool CanDig() const { return money > 0; }

    // The order of these calls is the order of the members in the written text, so moving a line
    // changes the output.
    void Reflect(Fields& f) {
        f("money", money)("cameraSpeed", cameraSpeed)("name", name)("favourite", favourite);
        f("viewed", viewed)("slots", slots)("best", best)("garden", garden);
        // Goes through the getter and setter and not the field, so a number read from a document
        // is limited by SetKeyCount as well.
        f.Property(
            "KeyCount", [this] { return KeyCount(); }, [this](int v) { SetKeyCount(v); });
        // Appears in written text but has no setter, so a value for it in a document is passed
        // over without an error.
        f.ReadOnly("CanDig", [this] { return CanDig(); });
    }
};

}  // namespace fieldstest

using namespace fieldstest;

TEST(FieldsTest, WritesInDeclarationOrderWithEnumValuesAsNumbersAndKeysAsNames) {
    User u;
    u.money = 5;
    u.viewed[Skin::Shirt] = true;
    u.slots[2] = "rose";
    u.garden.plants["a1"] = Plant{3, 1.5f};
    u.garden.levels = {1, 2};
    u.SetKeyCount(2);
    const std::string text = DumpCompact(Fields::Write(u));
    // favourite shows 2 for Hair, the empty optional shows null, and CanDig is true because money
    // is 5. The float 0.2f is written as 0.2, without the digits its conversion to double would
    // add.
    EXPECT_EQ(text,
              "{\"money\":5,\"cameraSpeed\":0.2,\"name\":\"Player\",\"favourite\":2,"
              "\"viewed\":{\"Shirt\":true},\"slots\":{\"2\":\"rose\"},\"best\":null,"
              "\"garden\":{\"plants\":{\"a1\":{\"type\":3,\"size\":1.5}},\"levels\":[1,2]},"
              "\"KeyCount\":2,\"CanDig\":true}");
}

TEST(FieldsTest, RoundTripKeepsEveryValue) {
    User u;
    u.money = 42;
    u.favourite = Skin::Trouser;
    u.viewed[Skin::Hair] = false;
    u.best = 7;
    u.garden.plants["x"] = Plant{1, 0.5f};
    User back;
    EXPECT_TRUE(Fields::Read(Fields::Write(u), back).empty());
    EXPECT_EQ(back.money, 42);
    EXPECT_EQ(back.favourite, Skin::Trouser);
    EXPECT_EQ(back.viewed.at(Skin::Hair), false);
    EXPECT_EQ(back.best, 7);
    EXPECT_FLOAT_EQ(back.garden.plants.at("x").size, 0.5f);
}

TEST(FieldsTest, OldDocumentsKeepDefaultsAndUnknownMembersAreIgnored) {
    User u;
    u.viewed[Skin::Shirt] = false;  // made by a constructor or a repair: stays
    auto errors = Fields::Read(*ParseJson(R"({"money": 3, "removedLongAgo": 1,
        "viewed": {"Hair": true}, "KeyCount": 7, "CanDig": false})"),
                               u);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(u.money, 3);
    EXPECT_FLOAT_EQ(u.cameraSpeed, 0.2f);
    EXPECT_EQ(u.name, "Player");
    // Reading merges into the map: Shirt was there before, Hair comes from the document, and that
    // makes two.
    EXPECT_EQ(u.viewed.size(), 2u);
    EXPECT_EQ(u.KeyCount(), 3);  // through the setter's clamp
}

TEST(FieldsTest, TypeMismatchesNameThePathAndKeepTheValue) {
    User u;
    auto errors = Fields::Read(
        *ParseJson(R"({"money": "lots", "garden": {"plants": {"a": {"size": "big"}}}})"), u);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].path, "money");
    // The path runs through the map key "a" down to the member. An error at this depth does not
    // stop the reading, nor does the earlier one at money.
    EXPECT_EQ(errors[1].path, "garden.plants.a.size");
    EXPECT_EQ(u.money, 0);
}

TEST(FieldsTest, StrictReadingReportsUnknownFields) {
    Plant p;
    // The last argument turns on strict reading. The known member type is accepted, and colour,
    // which the default mode would ignore, becomes an error.
    auto errors = Fields::Read(*ParseJson(R"({"type": 1, "colour": "red"})"), p, nullptr, true);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].path, "colour");
    EXPECT_EQ(errors[0].message, "unknown field 'colour'");
}
