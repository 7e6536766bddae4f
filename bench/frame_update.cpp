// One frame of 10,000 behaviours with Update, beside a plain loop over std::function doing the
// same work. The "ratio" counter is frame time over loop time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/core/testing/TestWorld.h"

namespace {

constexpr int kBehaviours = 10000;

struct Spinner : engine::Behaviour {
    float angle = 0;
    void Update() override { angle += 0.5f; }
};

// Never dispatched: it overrides no per-frame hook.
struct Idle : engine::Behaviour {
    void Start() override {}
};

void BM_FrameUpdate(benchmark::State& state) {
    engine::testing::TestWorld world;
    std::vector<Spinner*> spinners;
    // Each object carries one Spinner and one Idle, so the world holds 20,000 behaviours, of which
    // 10,000 have an Update to run.
    for (int i = 0; i < kBehaviours; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Spinner");
        spinners.push_back(go->AddComponent<Spinner>());
        go->AddComponent<Idle>();
    }
    std::vector<float> plain(kBehaviours, 0.0f);
    std::vector<std::function<void()>> calls;
    calls.reserve(kBehaviours);
    // Each call captures its own index by value and the vector by reference, so plain has to
    // outlive calls.
    for (int i = 0; i < kBehaviours; ++i)
        calls.emplace_back([&plain, i] { plain[i] += 0.5f; });
    // This step is outside the timed loop, which keeps the one-time start work out of the
    // averages.
    world.Step(1.0f / 60.0f);  // Start runs once

    using Clock = std::chrono::steady_clock;
    double frameSeconds = 0;
    double loopSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        world.Step(1.0f / 60.0f);
        const auto t1 = Clock::now();
        for (auto& call : calls)
            call();
        const auto t2 = Clock::now();
        // Keeps the results of both sides observable, so that the additions can't be optimised
        // away.
        benchmark::DoNotOptimize(plain.data());
        benchmark::DoNotOptimize(spinners.back()->angle);
        const double frame = std::chrono::duration<double>(t1 - t0).count();
        frameSeconds += frame;
        loopSeconds += std::chrono::duration<double>(t2 - t1).count();
        // Only the world's step is reported as the benchmark's time; the plain loop shows up in
        // the counters alone.
        state.SetIterationTime(frame);
    }
    // The mean per iteration: 0.002 s over 100 iterations is 20 us.
    state.counters["loop_us"] = benchmark::Counter(loopSeconds * 1e6 / double(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(loopSeconds > 0 ? frameSeconds / loopSeconds : 0);
}
BENCHMARK(BM_FrameUpdate)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
