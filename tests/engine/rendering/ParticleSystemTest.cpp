/*
 * Steps a small particle effect through simulated time and checks its emission, its stop reports
 * and its collisions. The fixture builds one non-looping emitter with a listener on the same
 * object, and the tests change its settings before playing or emitting again. Time moves only
 * through Step and Advance, so particle counts follow from rate, lifetime and elapsed time. Stop
 * reports arrive during a step, which is why several tests step once after stopping.
 */
#include "engine/rendering/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/ParticleSystemListener.h"
#include "engine/rendering/RenderWorld.h"

namespace engine {
namespace {

// Serves on either side of a collision: on the emitter it records what was hit, on the hit object
// it records the emitter.
struct StopCounter : Behaviour, ParticleSystemListener {
    int stops = 0;
    std::vector<std::string> hits;
    void OnParticleSystemStopped(ParticleSystem&) override { ++stops; }
    void OnParticleCollision(GameObject& other) override { hits.push_back(other.name()); }
};

struct ParticleFixture : ::testing::Test {
    testing::TestWorld world;
    ParticleSystem* ps = nullptr;
    StopCounter* listener = nullptr;
    void SetUp() override {
        GameObject* go = GameObject::Create("Splash");
        // The object stays inactive while it is configured, so the play on awake starts with these
        // settings and not with the defaults.
        go->SetActive(false);
        ps = go->AddComponent<ParticleSystem>();
        listener = go->AddComponent<StopCounter>();
        ps->stopAction = ParticleSystemStopAction::Callback;
        ps->loop = false;
        ps->duration = 1;
        ps->rateOverTime = 20;
        ps->startLifetime = 0.5f;
        go->SetActive(true);  // plays on awake
    }
};

TEST_F(ParticleFixture, EmitsAtItsRateAndStopsOnceAfterTheLastParticle) {
    EXPECT_TRUE(ps->isPlaying());
    world.Advance(0.5f, 0.05f);
    // 20 per second for 0.5 s gives 10. None has died yet, as the lifetime is also 0.5 s; the
    // tolerance allows for rounding at the step edges.
    EXPECT_NEAR(ps->particleCount(), 10, 1);
    EXPECT_TRUE(ps->isEmitting());
    world.Advance(0.55f, 0.05f);  // the duration is over: no more emission
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // particles still alive
    EXPECT_EQ(listener->stops, 0);
    // The last particles are born close to 1 s and live 0.5 s, so by 1.65 s all are gone and the
    // stop is reported.
    world.Advance(0.6f, 0.05f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(listener->stops, 1);
    world.Advance(1, 0.05f);
    ps->Stop();  // already stopped: nothing more to report
    world.Advance(0.2f, 0.05f);
    EXPECT_EQ(listener->stops, 1);
}

TEST_F(ParticleFixture, StopRunsTheCallbackOnceEvenWhenStoppedTwice) {
    // Looping keeps the emission from ending by itself, so the stop counted below comes from the
    // calls to Stop.
    ps->loop = true;
    world.Advance(0.3f, 0.05f);
    ps->Stop();
    ps->Stop();
    // An explicit Stop ends the playing state at once although particles remain, unlike a duration
    // that runs out.
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0);
    world.Advance(0.6f, 0.05f);
    EXPECT_EQ(listener->stops, 1);
    ps->Play();
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(listener->stops, 1);  // reported on the next step, not inside Stop
    world.Step(0.01f);
    EXPECT_EQ(listener->stops, 2);
}

TEST_F(ParticleFixture, DisablingEndsWithoutAStopReport) {
    world.Advance(0.3f, 0.05f);
    ps->gameObject()->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(RenderWorld::Of(world).particleSystems().empty());
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());  // plays again on enable
    EXPECT_EQ(listener->stops, 0);
}

TEST_F(ParticleFixture, BurstsMaxParticlesAndDisableAction) {
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    // Lets the stop be reported while the action is still Callback, before it is changed to
    // Disable below.
    world.Step(0.01f);
    ps->rateOverTime = 0;
    ps->maxParticles = 25;
    // A burst of 10 at time 0, run 3 times 0.1 s apart. The steps end at 0.05, 0.15 and 0.25 s,
    // each taking in one more run; the third would make 30 but the limit is 25.
    ps->bursts = {{0, 10, 3, 0.1f}};
    ps->stopAction = ParticleSystemStopAction::Disable;
    ps->Play();
    world.Step(0.05f);
    EXPECT_EQ(ps->particleCount(), 10);
    world.Step(0.1f);
    EXPECT_EQ(ps->particleCount(), 20);
    world.Step(0.1f);
    EXPECT_EQ(ps->particleCount(), 25);  // capped
    world.Advance(2, 0.05f);
    EXPECT_FALSE(ps->gameObject()->activeSelf());
}

TEST_F(ParticleFixture, CollisionsReachBothObjects) {
    GameObject* floor = GameObject::Create("Floor");
    auto* floorListener = floor->AddComponent<StopCounter>();
    RenderWorld::Of(world).SetParticleCollisionQuery(
        [floor](const Vector3& from, const Vector3& to, int, ParticleHit& hit) {
            // Stands in for a floor at z = 1 that is hit only on the way towards +z, so a particle
            // moving back after its bounce isn't reported again.
            if (from.z < 1 && to.z >= 1) {
                hit.point = {to.x, to.y, 1};
                hit.normal = {0, 0, -1};
                hit.object = floor;
                return true;
            }
            return false;
        });
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    world.Step(0.01f);
    ps->collisionEnabled = true;
    ps->sendCollisionMessages = true;
    ps->shapeType = ParticleSystemShapeType::Point;
    ps->startSpeed = 10;
    ps->rateOverTime = 0;
    ps->Emit(3);
    // At speed 10 a step covers 0.5 units, so the particles reach z = 1 after about 0.1 s and have
    // time left to bounce.
    world.Advance(0.2f, 0.05f);
    EXPECT_EQ(listener->hits, std::vector<std::string>(3, "Floor"));
    EXPECT_EQ(floorListener->hits, std::vector<std::string>(3, "Splash"));
    for (const Particle& p : ps->particles())
        EXPECT_LT(p.position.z, 1);  // bounced back
}

TEST_F(ParticleFixture, ParticlesHitPhysicsCollidersByDefault) {
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 0, 2});
    // The box is 0.2 thick around z = 2, so its near face is at 1.9. Particles at speed 10 get
    // there after 0.19 s, well within the 0.4 s simulated and the lifetime of 2 s.
    wall->AddComponent<BoxCollider>()->SetSize({10, 10, 0.2f});
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    world.Step(0.02f);
    ps->collisionEnabled = true;
    ps->sendCollisionMessages = true;
    ps->shapeType = ParticleSystemShapeType::Point;
    ps->startSpeed = 10;
    ps->startLifetime = 2;
    ps->rateOverTime = 0;
    ps->Emit(2);
    world.Advance(0.4f, 0.02f);
    EXPECT_EQ(listener->hits, std::vector<std::string>(2, "Wall"));
}

}  // namespace
}  // namespace engine
