/*
 * Checks how particle effects end: a stop callback that is spent on the first disable, copies that
 * return to the object pool once their system has run out, and a handler that passes particle
 * messages on to slots. The pool tests build an inactive template, take a copy from it, advance
 * the world past the effect's life and then ask the pool where the copy is.
 */
#include "game/gameplay/misc/BasicParticle.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/rendering/ParticleSystem.h"
#include "game/gameplay/misc/ParticleAutoDespawn.h"
#include "game/gameplay/misc/ParticleEventHandler.h"
#include "game/gameplay/misc/PlayBasicParticleHelper.h"

namespace game {
namespace {

TEST(BasicParticle, StopCallbackRunsOnceOnTheFirstDisable) {
    engine::testing::TestWorld world;
    auto* p = engine::GameObject::Create("Splash")->AddComponent<BasicParticle>();
    int stops = 0;
    p->Init([&](BasicParticle* who) {
        EXPECT_EQ(who, p);
        ++stops;
    });
    p->gameObject()->SetActive(false);
    EXPECT_EQ(stops, 1);
    p->gameObject()->SetActive(true);
    p->gameObject()->SetActive(false);  // a second disable does nothing
    EXPECT_EQ(stops, 1);
    // The callback is dropped once it has run, which is why the second disable found nothing to
    // call.
    EXPECT_FALSE(p->HasStopCallback());
}

TEST(PlayBasicParticleHelper, CopyReturnsToThePoolWhenItGoesOut) {
    engine::testing::TestWorld world;
    engine::GameObject* tpl = engine::GameObject::Create("WaterSplash");
    auto* ps = tpl->AddComponent<engine::ParticleSystem>();
    // Looping must be off, or the system would not run out by itself. Emission of 0.2 s plus a
    // particle life of 0.1 s is over after about 0.3 s, well inside the 0.5 s advanced below.
    ps->loop = false;
    ps->duration = 0.2f;
    ps->startLifetime = 0.1f;
    ps->stopAction = engine::ParticleSystemStopAction::Disable;
    auto* particle = tpl->AddComponent<BasicParticle>();
    tpl->SetActive(false);
    // The scale of 3 must not carry over: the copy is expected at scale 1 below.
    tpl->transform()->SetLocalScale({3, 3, 3});

    auto* helper = engine::GameObject::Create("Sprayer")->AddComponent<PlayBasicParticleHelper>();
    EXPECT_EQ(helper->Play(engine::Vector3(0.0f)), nullptr);  // no template yet
    helper->particlePrefab = particle;
    // Play also accepts a function that returns the position, and this call covers that form.
    BasicParticle* copy = helper->Play([] { return engine::Vector3(1, 2, 3); });
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(copy->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_TRUE(engine::ObjectPool::Get().IsSpawned(copy->gameObject()));
    world.Advance(0.5f, 0.05f);  // the system stops and disables its object
    EXPECT_FALSE(engine::ObjectPool::Get().IsSpawned(copy->gameObject()));
    // Pooled copies are counted under their template, so the question is asked with tpl and not
    // with the copy.
    EXPECT_EQ(engine::ObjectPool::Get().CountPooled(tpl), 1);
    // Played again, the pooled copy comes back.
    EXPECT_EQ(helper->Play(engine::Vector3(0.0f)), copy);
}

TEST(ParticleAutoDespawn, StoppedSystemGoesBackToThePool) {
    engine::testing::TestWorld world;
    engine::GameObject* tpl = engine::GameObject::Create("Dust");
    auto* ps = tpl->AddComponent<engine::ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.1f;
    ps->startLifetime = 0.1f;
    tpl->AddComponent<ParticleAutoDespawn>();
    tpl->SetActive(false);
    engine::GameObject* copy =
        engine::ObjectPool::Get().Spawn(tpl, {0, 0, 0}, engine::QuaternionMath::identity());
    // The template never had its stop action set, so Callback comes from the despawn component. It
    // is what lets the component hear that the system has stopped.
    EXPECT_EQ(copy->GetComponent<engine::ParticleSystem>()->stopAction,
              engine::ParticleSystemStopAction::Callback);
    world.Advance(0.5f, 0.05f);
    EXPECT_FALSE(engine::ObjectPool::Get().IsSpawned(copy));
}

TEST(ParticleEventHandler, ForwardsStopAndCollisions) {
    engine::testing::TestWorld world;
    engine::GameObject* go = engine::GameObject::Create("Spray");
    go->AddComponent<engine::ParticleSystem>();
    auto* handler = go->AddComponent<ParticleEventHandler>();
    int stops = 0;
    std::vector<engine::GameObject*> hits;
    // Each listener is added with an owner pointer; without a fixture, the address of the local
    // that the listener fills serves as one.
    handler->onStop.AddListener(&stops, [&] { ++stops; });
    handler->onCollide.AddListener(&hits, [&](engine::GameObject* o) { hits.push_back(o); });
    engine::GameObject* fire = engine::GameObject::Create("Fire");
    // Both messages are called by hand, so no physics or emission has to run.
    handler->OnParticleCollision(*fire);
    handler->OnParticleSystemStopped(*go->GetComponent<engine::ParticleSystem>());
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(hits, std::vector<engine::GameObject*>{fire});
}

}  // namespace
}  // namespace game
