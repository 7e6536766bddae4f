/*
 * Checks the object pool: copies of an inactive template are spawned, despawned, reused, preloaded
 * and lost to destruction. The template comes from SetUp and is also the key under which the pool
 * counts its copies. The Effect counters show which hooks ran on a copy, so reuse can be told from
 * a fresh copy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/World.h"
#include "engine/core/testing/TestWorld.h"

using namespace engine;

namespace {

struct Effect : Behaviour {
    int awakes = 0, enables = 0, disables = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        original = GameObject::Create("Splash");
        original->AddComponent<Effect>();
        original->SetActive(false);  // a template kept out of play
    }
    engine::testing::TestWorld world;
    GameObject* original = nullptr;
    // Must stay below world: members are initialised in order, so the pool is fetched once the
    // world exists.
    ObjectPool& pool = ObjectPool::Get();
};

TEST_F(ObjectPoolTest, SpawnDespawnReusesCopiesAndRunsEnableHooks) {
    GameObject* parent = GameObject::Create("Room");
    GameObject* a =
        pool.Spawn(original, Vector3(1, 2, 3), QuaternionMath::identity(), parent->transform());
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    EXPECT_NEAR(a->transform()->position().y, 2.0f, 1e-6f);
    auto* fx = a->GetComponent<Effect>();
    EXPECT_EQ(fx->awakes, 1);
    EXPECT_EQ(fx->enables, 1);
    EXPECT_TRUE(pool.IsSpawned(a));

    pool.Despawn(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(fx->disables, 1);
    EXPECT_EQ(pool.CountPooled(original), 1);
    pool.Despawn(a);  // twice: pooled once
    EXPECT_EQ(pool.CountPooled(original), 1);

    // Reuse hands back the same object with the old parent dropped; Awake does not run again,
    // while OnEnable runs a second time.
    GameObject* b = pool.Spawn(original, Vector3(0, 0, 0), QuaternionMath::identity());
    EXPECT_EQ(b, a);
    EXPECT_EQ(b->transform()->parent(), nullptr);
    EXPECT_EQ(b->scene(), world.activeScene());
    EXPECT_EQ(fx->awakes, 1);
    EXPECT_EQ(fx->enables, 2);
    EXPECT_EQ(pool.CountSpawned(original), 1);
}

TEST_F(ObjectPoolTest, DespawnWithDelayAndPreload) {
    pool.Preload(original, 2);
    EXPECT_EQ(pool.CountPooled(original), 2);
    GameObject* a = pool.Spawn(original);
    GameObject* b = pool.Spawn(original);
    EXPECT_EQ(pool.CountPooled(original), 0);
    EXPECT_EQ(a->GetComponent<Effect>()->awakes, 1);  // preloaded copies wake when spawned
    GameObject* c = pool.Spawn(original);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    pool.Despawn(a, 0.5f);
    // Four frames reach 0.4 s of the 0.5 s delay, so the copy is still active; the fifth reaches
    // it.
    world.StepFrames(4, 0.1f);
    EXPECT_TRUE(a->activeSelf());
    world.Step(0.1f);
    EXPECT_FALSE(a->activeSelf());
}

TEST_F(ObjectPoolTest, DestroyedPooledCopiesAreSkippedAndStrangersDestroyed) {
    GameObject* a = pool.Spawn(original);
    pool.Despawn(a);
    // A pooled copy destroyed from outside no longer counts, and the next spawn has to build a new
    // one.
    Object::DestroyImmediate(a);
    EXPECT_EQ(pool.CountPooled(original), 0);
    GameObject* b = pool.Spawn(original);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->activeInHierarchy());

    GameObject* stranger = GameObject::Create("Stranger");
    Ref<GameObject> ref = stranger;
    // This object never came from the pool, so despawning destroys it; the frame step lets that
    // take effect.
    pool.Despawn(stranger);
    world.Step(0.01f);
    EXPECT_FALSE(ref);
}

}  // namespace
