// One whole frame (one world step holding one fixed step) of a house as it grows: 100, 1,000 or
// 10,000 static colliders (furniture, ten pieces under each room object) beside the same 100
// bodies that keep moving over a floor of their own. A frame should cost what moves, not what
// stands: "ratio" is this scene's frame time over the 100-collider scene's, both timed in the
// same run, frame for frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Vector3;
using Clock = std::chrono::steady_clock;

constexpr float kStep = 0.02f;  // the fixed step: one physics step a frame
constexpr int kMovers = 100;
constexpr int kPiecesPerRoom = 10;

// Drives its body round a circle of its own, so it never comes to rest.
struct Mover : engine::Behaviour {
    float phase = 0;
    engine::Rigidbody* body = nullptr;
    void FixedUpdate() override {
        const float t = engine::Time::fixedTime() + phase;
        const Vector3 v = body->velocity();
        body->SetVelocity(Vector3(2 * std::cos(t), v.y, 2 * std::sin(t)));
    }
};

struct Scene {
    std::unique_ptr<engine::testing::TestWorld> world;

    explicit Scene(int statics) : world(std::make_unique<engine::testing::TestWorld>()) {
        engine::Time::SetFixedDeltaTime(kStep);
        // The movers' floor, 20 x 20 m, and the movers on it.
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
        floor->AddComponent<engine::BoxCollider>()->SetSize(Vector3(20, 1, 20));
        for (int i = 0; i < kMovers; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Mover");
            go->transform()->SetPosition(
                Vector3(float(i % 10) * 1.8f - 8, 0.25f, float(i - i % 10) * 0.18f - 8));
            go->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
            auto* mover = go->AddComponent<Mover>();
            mover->body = go->AddComponent<engine::Rigidbody>();
            mover->phase = float(i) * 0.37f;
        }
        // Rooms of furniture beyond it, on a grid 10 m apart.
        const int rooms = statics / kPiecesPerRoom;
        const int side = int(std::ceil(std::sqrt(double(rooms))));
        for (int r = 0; r < rooms; ++r) {
            engine::GameObject* room = engine::GameObject::Create("Room" + std::to_string(r));
            room->transform()->SetPosition(
                Vector3(30 + float(r % side) * 10, 0, float(r - r % side) / float(side) * 10 - 50));
            room->transform()->SetEulerAngles(Vector3(0, float(r % 4) * 90, 0));
            for (int p = 0; p < kPiecesPerRoom; ++p) {
                engine::GameObject* piece = engine::GameObject::Create("Piece", room);
                piece->transform()->SetLocalPosition(
                    Vector3(float(p % 5) * 1.5f - 3, 0.5f, float(p - p % 5) * 0.6f - 1.5f));
                piece->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1, 1, 0.8f));
            }
        }
        for (int i = 0; i < 10; ++i)
            Frame();  // everything has started and settled on the floor
    }

    double Frame() {
        const auto t0 = Clock::now();
        world->Step(kStep);
        return std::chrono::duration<double>(Clock::now() - t0).count();
    }
};

void BM_SceneFrame(benchmark::State& state) {
    Scene small(100);
    Scene scene(int(state.range(0)));
    double smallSeconds = 0, sceneSeconds = 0;
    for (auto _ : state) {
        smallSeconds += small.Frame();
        const double frame = scene.Frame();
        sceneSeconds += frame;
        state.SetIterationTime(frame);
    }
    const double n = double(state.iterations());
    state.counters["base_us"] = benchmark::Counter(n > 0 ? smallSeconds * 1e6 / n : 0);
    state.counters["ratio"] =
        benchmark::Counter(smallSeconds > 0 ? sceneSeconds / smallSeconds : 0);
}
BENCHMARK(BM_SceneFrame)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
