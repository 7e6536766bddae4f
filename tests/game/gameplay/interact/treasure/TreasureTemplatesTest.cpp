// The shipped chests and keys of both kinds: wired, and a key found in the house opens the
// chest of its kind when placed with ids of their own.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Instantiate.h"
#include "tests/game/gameplay/interact/treasure/TreasureTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

class TreasureTemplatesTest : public treasure_testing::TreasureFixture {
protected:
    // Hides the base fixture's Place and calls it by its qualified name, then returns the wanted
    // component instead of the object. A missing component or highlight is recorded as a failure
    // without stopping; null goes back to the caller, which has to check it.
    template <class T>
    T* Place(const std::string& path, Vector3 position) {
        GameObject* copy = InteractFixture::Place(path, position);
        if (!copy) return nullptr;
        T* thing = copy->GetComponent<T>();
        EXPECT_NE(thing, nullptr);
        if (thing) {
            EXPECT_NE(thing->highlight.get(), nullptr);
        }
        return thing;
    }
};

struct Kind {
    const char* name;
    const char* chest;
    const char* key;
    ChestType type;
};

// Runs the same story once per Kind, so gold and diamond templates are held to the same rules.
class TreasureKindTest : public TreasureTemplatesTest,
                         public ::testing::WithParamInterface<Kind> {};

// Uses the chest without a key, picks up the key, then uses the chest again, all through the
// player's focus and TryInteract instead of calling the items directly.
TEST_P(TreasureKindTest, TheKeyFoundOpensTheChestOfItsKind) {
    const Kind& kind = GetParam();
    auto* key = Place<TreasureChestKey>(kind.key, {0.6f, 0, 1});
    auto* chest = Place<TreasureChest>(kind.chest, {0, 0, 1.6f});
    ASSERT_TRUE(key && chest);
    EXPECT_EQ(key->chestType, kind.type);
    EXPECT_EQ(chest->chestType, kind.type);
    // Finds and openings are recorded by id, so an item with an empty id could not be told from
    // another of its kind.
    EXPECT_FALSE(key->keyId.empty());
    EXPECT_FALSE(chest->chestId.empty());

    // The aim is raised a little above the chest's origin to meet its body. Focus is asserted
    // first, because TryInteract acts on whatever is in focus.
    ASSERT_EQ(FocusOn(chest->transform()->position() + Vector3(0, 0.15f, 0)), chest);
    interact->TryInteract();
    EXPECT_TRUE(chest->gameObject()->activeSelf());  // no key yet

    ASSERT_EQ(FocusOn(key->transform()->position() + Vector3(0, 0.03f, 0)), key);
    interact->TryInteract();
    EXPECT_FALSE(key->gameObject()->activeSelf());
    EXPECT_EQ(Keys(kind.type), 1);

    ASSERT_EQ(FocusOn(chest->transform()->position() + Vector3(0, 0.15f, 0)), chest);
    interact->TryInteract();
    EXPECT_FALSE(chest->gameObject()->activeSelf());
    EXPECT_TRUE(Treasure().IsChestOpened(chest->chestId));
    // The key is spent: the count went from 0 to 1 at the pickup and is back to 0 once the chest
    // is open.
    EXPECT_EQ(Keys(kind.type), 0);
}

// Each row pairs a chest and a key with the type both must carry, so a template with the wrong
// type fails before any use is tried.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TreasureKindTest,
    ::testing::Values(Kind{"Gold", "templates/treasure/TreasureChest.json",
                           "templates/treasure/TreasureChestKey.json", ChestType::Gold},
                      Kind{"Diamond", "templates/treasure/DiamondTreasureChest.json",
                           "templates/treasure/DiamondTreasureChestKey.json", ChestType::Diamond}),
    [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
