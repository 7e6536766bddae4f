/*
 * Checks a map that keeps its entries in insertion order and can pass through two parallel lists,
 * keyData and valueData. OnBeforeSerialize fills the lists from the entries and OnAfterDeserialize
 * builds the entries from the lists, so the lists are current only after such a call. JSON takes
 * neither list and goes straight between the entries and an object.
 */
#include "game/data/SerializedDictionary.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Json.h"
#include "game/data/ChestType.h"

namespace game {
namespace {

TEST(SerializedDictionaryTest, KeepsInsertionOrderAndUniqueKeys) {
    SerializedDictionary<std::string, int> map;
    map["b"] = 1;
    map["a"] = 2;
    // Writing to a key that exists changes its value but not its place, so "b" stays first. TryAdd
    // differs: for "a" it returns false and leaves the 2.
    map["b"] = 3;
    EXPECT_TRUE(map.TryAdd("c", 4));
    EXPECT_FALSE(map.TryAdd("a", 9));
    ASSERT_EQ(map.Count(), 3u);
    std::string order;
    for (const auto& [key, value] : map)
        order += key + std::to_string(value);
    EXPECT_EQ(order, "b3a2c4");

    EXPECT_TRUE(map.Remove("a"));
    EXPECT_FALSE(map.Remove("a"));
    order.clear();
    for (const auto& [key, value] : map)
        order += key;
    EXPECT_EQ(order, "bc");
    // "c" came after the removed entry, so its position changed and the lookup has to follow it.
    EXPECT_EQ(*map.Find("c"), 4);  // lookups survive the removal
    int value = 0;
    EXPECT_TRUE(map.TryGetValue("b", value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(map.TryGetValue("z", value));
}

// Three keys and two values give two pairs. Key 3 has no partner and is dropped rather than given
// a default value.
TEST(SerializedDictionaryTest, ListsOfUnequalLengthLoadTheCommonPairs) {
    SerializedDictionary<int, std::string> map;
    map.keyData = {1, 2, 3};
    map.valueData = {"one", "two"};
    map.OnAfterDeserialize();
    EXPECT_EQ(map.Count(), 2u);
    EXPECT_EQ(*map.Find(2), "two");
    EXPECT_FALSE(map.ContainsKey(3));
}

// Loading acts like assignment, not like TryAdd: the second Gold replaces 1 with 3 and adds no
// third entry.
TEST(SerializedDictionaryTest, RepeatedKeyKeepsTheLaterValue) {
    SerializedDictionary<ChestType, int> map;
    map.keyData = {ChestType::Gold, ChestType::Diamond, ChestType::Gold};
    map.valueData = {1, 2, 3};
    map.OnAfterDeserialize();
    ASSERT_EQ(map.Count(), 2u);
    EXPECT_EQ(*map.Find(ChestType::Gold), 3);
}

TEST(SerializedDictionaryTest, StoringMirrorsTheEntriesIntoTheLists) {
    SerializedDictionary<ChestType, int> map{{ChestType::Diamond, 5}, {ChestType::Gold, 1}};
    // Stale content from before: storing must replace the lists, not append to them.
    map.keyData = {ChestType::Gold};
    map.OnBeforeSerialize();
    EXPECT_EQ(map.keyData, (std::vector<ChestType>{ChestType::Diamond, ChestType::Gold}));
    EXPECT_EQ(map.valueData, (std::vector<int>{5, 1}));
}

TEST(SerializedDictionaryTest, JsonIsAPlainObjectWithoutTheLists) {
    SerializedDictionary<ChestType, int> map{{ChestType::Diamond, 5}, {ChestType::Gold, 1}};
    // The lists are filled first, so the output below shows that they stay out of the JSON even
    // when they hold data.
    map.OnBeforeSerialize();
    const engine::Json json = engine::ToJson(map);
    EXPECT_EQ(engine::DumpCompact(json), R"({"Diamond":5,"Gold":1})");

    SerializedDictionary<ChestType, int> back;
    ASSERT_TRUE(engine::FromJson(json, back));
    const SerializedDictionary<ChestType, int> expected{{ChestType::Diamond, 5},
                                                        {ChestType::Gold, 1}};
    EXPECT_EQ(back, expected);
    EXPECT_TRUE(back.keyData.empty());

    SerializedDictionary<int, float> numbers;
    ASSERT_TRUE(engine::FromJson(engine::ParseJson(R"({"3":0.5,"-1":2})").value(), numbers));
    EXPECT_FLOAT_EQ(*numbers.Find(-1), 2.0f);
    // Keys turn from text to int and back, and the order is that of loading, not numeric: 3 comes
    // before -1.
    EXPECT_EQ(engine::DumpCompact(engine::ToJson(numbers)), R"({"3":0.5,"-1":2.0})");
}

// References to values must survive other insertions and removals. Entries held directly in one
// growing array would move when it is reallocated and leave "first" dangling.
TEST(SerializedDictionaryTest, AValueStaysPutWhileOtherEntriesComeAndGo) {
    SerializedDictionary<int, std::string> map;
    std::string& first = map[1];
    first = "kept";
    for (int i = 2; i < 200; ++i)
        map[i] = "other";
    map.Remove(2);
    map.Remove(150);
    EXPECT_EQ(first, "kept");
    first += "!";
    EXPECT_EQ(*map.Find(1), "kept!");

    SerializedDictionary<int, std::string> moved = std::move(map);
    EXPECT_EQ(*moved.Find(199), "other");  // the index follows the moved entries
}

// Lookups in a copy must reach the copy's own entries; an index still tied to the source would
// show up here as a change in "a".
TEST(SerializedDictionaryTest, CopiesAreIndependent) {
    SerializedDictionary<std::string, int> a{{"x", 1}};
    SerializedDictionary<std::string, int> b = a;
    b["x"] = 2;
    b["y"] = 3;
    EXPECT_EQ(*a.Find("x"), 1);
    EXPECT_FALSE(a.ContainsKey("y"));
    a = b;
    EXPECT_EQ(*a.Find("y"), 3);
    SerializedDictionary<std::string, int> c = std::move(b);
    EXPECT_EQ(c.Count(), 2u);
}

}  // namespace
}  // namespace game
