// Raising an Event to 100 listeners, beside a plain loop over std::function doing the same work.
// The "ratio" counter is event time over loop time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "engine/core/Event.h"

namespace {

constexpr int kListeners = 100;

// Both sides call this same method, so what differs between them is the way the call is
// dispatched.
struct Listener {
    int total = 0;
    void OnValue(int v) { total += v; }
};

void BM_EventInvoke(benchmark::State& state) {
    std::vector<Listener> listeners(kListeners);
    std::vector<Listener> plainListeners(kListeners);
    engine::Event<int> event;
    // The event and the lambdas below hold the addresses of vector elements, so neither vector may
    // grow after this point.
    for (auto& l : listeners)
        event.Add(&l, &Listener::OnValue);
    std::vector<std::function<void(int)>> calls;
    for (auto& l : plainListeners)
        calls.emplace_back([&l](int v) { l.OnValue(v); });

    using Clock = std::chrono::steady_clock;
    double eventSeconds = 0;
    double loopSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // t1 closes the event's span and opens the loop's, so both are timed in every iteration
        // under the same conditions.
        event.Invoke(1);
        const auto t1 = Clock::now();
        for (auto& call : calls)
            call(1);
        const auto t2 = Clock::now();
        // Makes the totals observable; otherwise the compiler could drop the additions being
        // timed.
        benchmark::DoNotOptimize(listeners.back().total);
        benchmark::DoNotOptimize(plainListeners.back().total);
        const double raise = std::chrono::duration<double>(t1 - t0).count();
        eventSeconds += raise;
        loopSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(raise);
    }
    state.counters["loop_ns"] = benchmark::Counter(loopSeconds * 1e9 / double(state.iterations()));
    // A raise of 300 ns beside a loop of 200 ns gives 1.5; a loop time of zero gives 0 instead of
    // a division.
    state.counters["ratio"] = benchmark::Counter(loopSeconds > 0 ? eventSeconds / loopSeconds : 0);
}
BENCHMARK(BM_EventInvoke)->UseManualTime()->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
