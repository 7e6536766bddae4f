/*
 * Drives SceneManager through blocking, failing and background loads, using two in-memory scenes
 * that each hold one object with a Marker. The markers write their Awake and OnDestroy into a
 * journal, and a sceneLoaded handler adds its own line, so one list shows the order of teardown,
 * start-up and notification. Tests that compare the journal clear it after their set-up load, so
 * it holds only the load under test. Background loads move on only when the world is stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Content.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/core/testing/TestWorld.h"

using namespace engine;

namespace scenetest {

// Markers are created from scene content and cannot be handed a list, so they find the running
// test's journal here. While it is null, Note writes nothing.
std::vector<std::string>* gJournal = nullptr;

struct Marker : Behaviour {
    void Awake() override { Note("Awake"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const std::string& what) {
        if (gJournal) gJournal->push_back(name() + "." + what);
    }
};
LUMORA_REGISTER_COMPONENT(Marker);

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gJournal = &journal;
        world.content().AddFile(
            "scenes/Splash.json",
            R"({"objects": [{"name": "Loading", "components": [{"type": "Marker"}]}]})");
        world.content().AddFile(
            "scenes/Gameplay.json",
            R"({"objects": [{"name": "House", "components": [{"type": "Marker"}]}]})");
        SceneManager::SetBuildList({"scenes/Splash.json", "scenes/Gameplay.json"});
        SceneManager::sceneLoaded().Add(
            this, [this](Scene* s, LoadSceneMode) { journal.push_back("loaded " + s->name()); });
    }
    // Runs before the fixture's members are destroyed, so an OnDestroy during the world's teardown
    // writes nothing and no later test finds a pointer to a dead list.
    void TearDown() override { gJournal = nullptr; }

    // Declared before world and so destroyed after it, which keeps the sceneLoaded handler's
    // target alive while the world goes away.
    std::vector<std::string> journal;
    engine::testing::TestWorld world;
};

TEST_F(SceneManagerTest, LoadReplacesTheSceneAndKeepsPersistentObjects) {
    ASSERT_TRUE(SceneManager::LoadScene(0));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Splash");
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 0);
    GameObject* manager = GameObject::Create("Manager");
    manager->AddComponent<Marker>();
    Object::DontDestroyOnLoad(manager);
    // Drops what the first load and the manager's set-up wrote, so the next comparison sees the
    // second load alone.
    journal.clear();

    ASSERT_TRUE(SceneManager::LoadScene("Gameplay"));
    // The old scene is gone before the new one wakes, and listeners hear of it last. A destroyed
    // manager would show up as an extra Manager.OnDestroy.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Loading.OnDestroy", "House.Awake", "loaded Gameplay"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Gameplay");
    EXPECT_TRUE(manager->alive());
    EXPECT_EQ(GameObject::Find("Loading"), nullptr);
    ASSERT_NE(GameObject::Find("House"), nullptr);
    EXPECT_EQ(GameObject::Find("House")->scene(), SceneManager::GetActiveScene());
}

TEST_F(SceneManagerTest, MissingOrBrokenSceneKeepsTheOldOne) {
    ASSERT_TRUE(SceneManager::LoadScene(0));
    world.content().AddFile("scenes/Broken.json", "{");
    // Index 1 is a file with an unclosed brace, index 2 a file that was not added, and 7 lies past
    // the end of the three entries.
    SceneManager::SetBuildList({"scenes/Splash.json", "scenes/Broken.json", "scenes/None.json"});
    EXPECT_FALSE(SceneManager::LoadScene(1));
    EXPECT_FALSE(SceneManager::LoadScene(2));
    EXPECT_FALSE(SceneManager::LoadScene(7));
    EXPECT_NE(GameObject::Find("Loading"), nullptr);
}

TEST_F(SceneManagerTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    ASSERT_TRUE(SceneManager::LoadScene(0));
    journal.clear();
    auto op = SceneManager::LoadSceneAsync(1);
    op->SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    std::vector<float> seen;
    for (int i = 0; i < 10; ++i) {
        world.Step(0.1f);
        seen.push_back(op->progress());
    }
    // Progress climbs by 0.3 a step and waits at 0.9 from the third step on. The floats are
    // compared exactly, so a sum with rounding error would fail.
    EXPECT_EQ(seen,
              (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(journal.empty());  // nothing of the new scene ran, the old one is still there
    EXPECT_NE(GameObject::Find("Loading"), nullptr);

    bool completed = false;
    op->completed.Add(&completed, [&](AsyncOperation*) { completed = true; });
    op->SetAllowSceneActivation(true);
    // One step after permission is enough for the swap, the final progress and the completed
    // callback.
    world.Step(0.1f);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->succeeded());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Loading.OnDestroy", "House.Awake", "loaded Gameplay"}));
}

TEST_F(SceneManagerTest, BackgroundLoadOfAnUnknownIndexIsDoneAndFailed) {
    auto op = SceneManager::LoadSceneAsync(9);
    // The build list ends at index 1. The caller still gets an operation to ask, and it is done
    // without a single world step.
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->succeeded());
}

}  // namespace scenetest
