/*
 * Checks the object pool through its static calls: Preload and Spawn take a template, Despawn
 * takes a copy, and GetStackCount tells how many idle copies wait for a template. Each test gets a
 * fresh TestWorld with two templates loaded from JSON text. Both templates carry a PoolProbe, so
 * live copies of either are counted by searching the scenes for that component. Where an object is
 * expected to be destroyed, the test steps a frame first and then looks at a Ref or at the count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/testing/TestWorld.h"
#include "game/utilities/SimplePool.h"

namespace game {
namespace {

// Counts the hooks a pooled copy gets.
class PoolProbe : public engine::Behaviour {
public:
    int awakes = 0;
    int enables = 0;
    int disables = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};
// The template JSON below names this component by the string "PoolProbe", so the type has to be
// registered under that name.
LUMORA_REGISTER_COMPONENT(PoolProbe);

class SimplePoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The switch is static and outlives the test, so TearDown has to turn it back on for later
        // tests.
        engine::Log::SetStderrEnabled(false);
        world.content().AddFile(
            "templates/PoolProbe.json",
            R"({"objects": [{"name": "PoolProbe", "components": [{"type": "PoolProbe"}]}]})");
        world.content().AddFile(
            "templates/Gem.json",
            R"({"objects": [{"name": "Gem", "components": [{"type": "PoolProbe"}]}]})");
        coin = Template("templates/PoolProbe.json");
        gem = Template("templates/Gem.json");
    }
    void TearDown() override { engine::Log::SetStderrEnabled(true); }

    engine::GameObject* Template(const char* path) {
        auto loaded = world.content().LoadTemplate(path);
        EXPECT_TRUE(loaded.ok()) << loaded.ErrorText();
        return loaded.value;
    }
    // Copies alive in the scenes, active or not.
    static int Copies() {
        // The argument true takes in inactive objects; without it the queued copies would be
        // missed. The templates carry a PoolProbe as well but do not count: after preloading
        // nothing, 0 is expected here.
        return static_cast<int>(engine::Object::FindObjectsOfType<PoolProbe>(true).size());
    }

    engine::testing::TestWorld world;
    engine::GameObject* coin = nullptr;
    engine::GameObject* gem = nullptr;
};

TEST_F(SimplePoolTest, PreloadedCopiesAreReusedBeforeNewOnesAreMade) {
    std::vector<engine::GameObject*> preloaded = SimplePool::Preload(coin, 2);
    ASSERT_EQ(preloaded.size(), 2u);
    EXPECT_EQ(SimplePool::GetStackCount(coin), 2);
    EXPECT_EQ(Copies(), 2);
    for (engine::GameObject* copy : preloaded)
        EXPECT_FALSE(copy->activeSelf());

    // The queue is first in, first out: the copy preloaded first is handed out first.
    engine::GameObject* first = SimplePool::Spawn(coin);
    engine::GameObject* second = SimplePool::Spawn(coin);
    EXPECT_EQ(SimplePool::GetStackCount(coin), 0);
    EXPECT_EQ(Copies(), 2);
    EXPECT_EQ(first, preloaded[0]);
    EXPECT_EQ(second, preloaded[1]);

    // The queue is empty by now, so this spawn makes a copy. The PoolMember on it is what tells a
    // pooled copy from a loose object.
    engine::GameObject* third = SimplePool::Spawn(coin);
    EXPECT_EQ(Copies(), 3);
    EXPECT_NE(third->GetComponent<SimplePool::PoolMember>(), nullptr);
}

TEST_F(SimplePoolTest, ASpawnPlacesTheCopyAndSetsItActiveAsAsked) {
    const engine::Vector3 at(1, 2, 3);
    const engine::Quaternion turned = engine::Quaternion(engine::Vector3(0, 1.0f, 0));
    engine::GameObject* shown = SimplePool::Spawn(coin, at, turned, true);
    engine::GameObject* hidden = SimplePool::Spawn(coin, at, turned, false);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(shown->transform()->position(), at);

    // The same object comes back from the queue still at (1, 2, 3), so Spawn must place reused
    // copies too, not only new ones.
    SimplePool::Despawn(shown);
    engine::GameObject* again =
        SimplePool::Spawn(coin, engine::Vector3(5, 0, 0), engine::Quaternion(1, 0, 0, 0), true);
    EXPECT_EQ(again, shown);
    EXPECT_EQ(again->transform()->position(), engine::Vector3(5, 0, 0));
}

TEST_F(SimplePoolTest, ACopyWakesOnceAndIsEnabledOnEverySpawn) {
    engine::GameObject* copy = SimplePool::Spawn(coin);
    SimplePool::Despawn(copy);
    SimplePool::Spawn(coin);
    // The second Spawn reuses the same object, so `copy` is still the one in use. Two spawns give
    // two enables, the one Despawn gives one disable, and Awake does not run again.
    PoolProbe* hooks = copy->GetComponent<PoolProbe>();
    EXPECT_EQ(hooks->awakes, 1);
    EXPECT_EQ(hooks->enables, 2);
    EXPECT_EQ(hooks->disables, 1);
}

TEST_F(SimplePoolTest, DespawningTwiceQueuesTheCopyOnce) {
    engine::GameObject* copy = SimplePool::Spawn(coin);
    SimplePool::Despawn(copy);
    SimplePool::Despawn(copy);
    EXPECT_EQ(SimplePool::GetStackCount(coin), 1);
    // Had the copy been queued twice, both of these spawns would return it and two users would
    // share one object.
    EXPECT_EQ(SimplePool::Spawn(coin), copy);
    EXPECT_NE(SimplePool::Spawn(coin), copy);
}

TEST_F(SimplePoolTest, ACopyDestroyedWhileQueuedIsSkipped) {
    std::vector<engine::GameObject*> preloaded = SimplePool::Preload(coin, 2);
    engine::Ref<engine::GameObject> survivor = preloaded[1];
    // The queue still holds an entry for the destroyed copy. The count must leave it out (1, not
    // 2), and Spawn must pass over it to the survivor.
    engine::Object::DestroyImmediate(preloaded[0]);
    world.StepFrames(1);
    EXPECT_EQ(SimplePool::GetStackCount(coin), 1);
    EXPECT_EQ(SimplePool::Spawn(coin), survivor.get());
}

TEST_F(SimplePoolTest, AComponentTemplateSpawnsAnActiveCopyAndReturnsItsComponent) {
    PoolProbe* templateCoin = coin->GetComponent<PoolProbe>();
    // The final false is the active flag, yet the copy is expected to be active: this overload
    // does not honour it.
    PoolProbe* copy = SimplePool::Spawn(templateCoin, engine::Vector3(0, 1, 0),
                                        engine::Quaternion(1, 0, 0, 0), false);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, templateCoin);
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    SimplePool::Despawn(copy->gameObject());
    // Component and object spawns share one pool: the copy is counted under the GameObject that
    // owns the template component, and the next component spawn gets it back.
    EXPECT_EQ(SimplePool::GetStackCount(coin), 1);
    EXPECT_EQ(SimplePool::Spawn(templateCoin), copy);
}

TEST_F(SimplePoolTest, DespawnDestroysWhatNoPoolMadeAndIgnoresNothing) {
    auto* loose = engine::GameObject::Create("Loose");
    engine::Ref<engine::GameObject> ref = loose;
    // No pool made this object, so there is no queue to return it to and Despawn destroys it. The
    // Ref turns false once that has happened.
    SimplePool::Despawn(loose);
    SimplePool::Despawn(nullptr);
    world.StepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(SimplePool::GetStackCount(nullptr), 0);
    EXPECT_EQ(SimplePool::GetStackCount(gem), 0);
}

TEST_F(SimplePoolTest, PreloadOfNothingOrLessMakesNoCopies) {
    EXPECT_TRUE(SimplePool::Preload(coin, 0).empty());
    // A negative count is treated like zero.
    EXPECT_TRUE(SimplePool::Preload(coin, -3).empty());
    EXPECT_TRUE(SimplePool::Preload(nullptr, 2).empty());
    EXPECT_EQ(Copies(), 0);
    EXPECT_EQ(SimplePool::GetStackCount(coin), 0);
}

TEST_F(SimplePoolTest, ClearingOneTemplateDestroysItsQueueAndLeavesCopiesInUse) {
    SimplePool::Preload(coin, 2);
    SimplePool::Preload(gem, 1);
    // Takes one of the two preloaded coins, which leaves one in the queue for the clearing below
    // to destroy.
    engine::GameObject* inUse = SimplePool::Spawn(coin);
    engine::Ref<engine::GameObject> inUseRef = inUse;

    SimplePool::ClearAllPoolType(coin);
    world.StepFrames(1);
    EXPECT_EQ(SimplePool::GetStackCount(coin), 0);
    EXPECT_EQ(SimplePool::GetStackCount(gem), 1);
    ASSERT_TRUE(inUseRef);
    EXPECT_TRUE(inUse->activeSelf());

    // Its pool is gone, so giving it back destroys it instead of queueing it nowhere.
    SimplePool::Despawn(inUse);
    world.StepFrames(1);
    EXPECT_FALSE(inUseRef);
    SimplePool::ClearAllPoolType(coin);  // no pool: nothing
}

TEST_F(SimplePoolTest, ClearingEveryPoolDestroysTheQueuedCopies) {
    SimplePool::Preload(coin, 2);
    SimplePool::Preload(gem, 2);
    // Reuses a queued gem, so the total stays at 2 + 2 = 4. Clearing then destroys the three
    // queued copies and leaves this one.
    engine::GameObject* inUse = SimplePool::Spawn(gem);
    ASSERT_EQ(Copies(), 4);

    SimplePool::ClearPool();
    world.StepFrames(1);
    EXPECT_EQ(Copies(), 1);
    EXPECT_EQ(engine::Object::FindObjectsOfType<PoolProbe>(true).front()->gameObject(), inUse);
    EXPECT_EQ(SimplePool::GetStackCount(coin), 0);
    EXPECT_EQ(SimplePool::GetStackCount(gem), 0);

    // Pools start again from scratch.
    engine::GameObject* fresh = SimplePool::Spawn(coin);
    SimplePool::Despawn(fresh);
    EXPECT_EQ(SimplePool::GetStackCount(coin), 1);
}

TEST_F(SimplePoolTest, APooledCopyUsedAsATemplateGetsAPoolOfItsOwn) {
    engine::GameObject* copy = SimplePool::Spawn(coin);
    // The pool is keyed by the object passed as template, even if that object is itself a copy
    // from another pool. The new copy therefore queues under `copy` and not under `coin`.
    engine::GameObject* copyOfCopy = SimplePool::Spawn(copy);
    ASSERT_NE(copyOfCopy, copy);
    SimplePool::Despawn(copyOfCopy);
    EXPECT_EQ(SimplePool::GetStackCount(copy), 1);
    EXPECT_EQ(SimplePool::GetStackCount(coin), 0);
}

}  // namespace
}  // namespace game
