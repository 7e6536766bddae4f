/*
 * Checks that a level load places the father and the sister in the scene, once each and at their
 * spawn points. A small house is built in memory with a spawner component that refers to two
 * templates and two spawn points, and then the level manager loads the morning level, which asks
 * for both characters. The templates carry a component that notes its set-up calls, so the tests
 * can see how often it ran and with which data. The templates must be registered before the house
 * that names them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/level/ILevelCharacter.h"
#include "game/level/LevelNPCData.h"
#include "game/level/LevelNpcManager.h"
#include "tests/game/level/LevelFixture.h"

namespace game {
namespace {

// A character that notes the family data it was set up with.
class NotedCharacter : public engine::Behaviour, public ILevelCharacter {
public:
    // Counts set-up calls, so a second set-up of the same character shows even when no new one is
    // spawned.
    int inits = 0;
    LevelNPCData data;
    void InitForLevel(const LevelNPCData& npcData) override {
        ++inits;
        // Kept as a copy, so the test can read the data after the call has returned.
        data = npcData;
    }
};

// The templates below name this component by its type in JSON, so the type has to be registered
// for them to be built.
LUMORA_REGISTER_COMPONENT(game::NotedCharacter);

// The spawn points differ in position, and only the father's is turned, by 90 degrees about the y
// axis, so a mix-up of the two or a lost rotation would show.
const char* kHouse = R"({"objects": [
    {"id": "fatherSpot", "name": "FatherSpot", "position": [1, 0, 2], "rotation": [0, 90, 0]},
    {"id": "sisterSpot", "name": "SisterSpot", "position": [-3, 0, 4]},
    {"id": "npcs", "name": "Npcs", "components": [{"type": "LevelNpcManager",
        "fatherPrefab": {"template": "templates/TestFather.json"},
        "sisterPrefab": {"template": "templates/TestSister.json"},
        "fatherSpawn": {"ref": "fatherSpot"}, "sisterSpawn": {"ref": "sisterSpot"}}]}]})";

class LevelNpcManagerTest : public testing::LevelFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because it prepares the content and managers used below.
        LevelFixture::SetUp();
        world.content().AddFile(
            "templates/TestFather.json",
            R"({"objects": [{"name": "Father", "components": [{"type": "NotedCharacter"}]}]})");
        world.content().AddFile(
            "templates/TestSister.json",
            R"({"objects": [{"name": "Sister", "components": [{"type": "NotedCharacter"}]}]})");
        world.content().AddFile("scenes/TestHouse.json", kHouse);
        auto built = world.content().LoadObjects("scenes/TestHouse.json", world.activeScene());
        ASSERT_TRUE(built.ok()) << built.ErrorText();
        // Runs one frame, so the house has been through an update before a test loads a level.
        world.StepFrames(1);
    }

    // Find returns a single object and would hide a duplicate, so this goes through the transforms
    // and counts the exact name matches.
    static int Count(const char* name) {
        int n = 0;
        for (auto* t : engine::Object::FindObjectsOfType<engine::Transform>()) {
            if (t->gameObject()->name() == name) ++n;
        }
        return n;
    }
};

TEST_F(LevelNpcManagerTest, TheFamilyIsSpawnedAtItsPointsForTheFirstLevelOnly) {
    levels->Init();

    ASSERT_EQ(Count("Father"), 1);
    ASSERT_EQ(Count("Sister"), 1);
    engine::GameObject* father = engine::GameObject::Find("Father");
    EXPECT_FLOAT_EQ(father->transform()->position().x, 1.0f);
    EXPECT_FLOAT_EQ(father->transform()->position().z, 2.0f);
    // Compared with a tolerance, since an angle read back from a rotation can be off by rounding.
    EXPECT_NEAR(father->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(engine::GameObject::Find("Sister")->transform()->position().x, -3.0f);
    // Each ran its set-up once, with the level's family data.
    auto* fatherInit = father->GetComponent<NotedCharacter>();
    auto* sisterInit = engine::GameObject::Find("Sister")->GetComponent<NotedCharacter>();
    ASSERT_NE(fatherInit, nullptr);
    ASSERT_NE(sisterInit, nullptr);
    EXPECT_EQ(fatherInit->inits, 1);
    EXPECT_EQ(sisterInit->inits, 1);
    EXPECT_EQ(sisterInit->data.sisterInitAction, SisterAction::Study);
    EXPECT_EQ(fatherInit->data.fatherInitAction, FatherAction::Working);

    // The next level loads in place; no one is spawned again.
    levels->LoadLevel();
    // The saved level is still 0, so this was the morning level again, which asks for both
    // characters. That the counts stay at 1 is therefore due to the earlier spawn and not to the
    // level's data.
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_EQ(Count("Father"), 1);
    EXPECT_EQ(Count("Sister"), 1);
    EXPECT_EQ(engine::GameObject::Find("Father")->GetComponent<NotedCharacter>()->inits, 1);
}

TEST_F(LevelNpcManagerTest, TheFamilyStandsBesideTheManagerInTheScene) {
    engine::GameObject* family = engine::GameObject::Create("Family");
    // Moved before the level loads, so the characters must appear under the spawner's parent, as
    // its siblings, and not at the top of the scene.
    engine::GameObject::Find("Npcs")->transform()->SetParent(family->transform());
    levels->Init();

    engine::GameObject* father = engine::GameObject::Find("Family/Father");
    ASSERT_NE(father, nullptr);
    ASSERT_NE(engine::GameObject::Find("Family/Sister"), nullptr);
    // Placed at the spawn point in the world whatever its parent.
    EXPECT_FLOAT_EQ(father->transform()->position().x, 1.0f);
    EXPECT_NEAR(father->transform()->eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(LevelNpcManagerTest, NoLevelSpawnsNoOne) {
    // Calls the spawner directly with a null level, which it has to accept without spawning.
    engine::GameObject::Find("Npcs")->GetComponent<LevelNpcManager>()->Init(nullptr);

    EXPECT_EQ(Count("Father"), 0);
    EXPECT_EQ(Count("Sister"), 0);
}

}  // namespace
}  // namespace game
