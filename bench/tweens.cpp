// One frame of 10,000 running float tweens, beside a plain loop that eases the same values by
// hand and writes each through the same kind of setter a tween holds (a std::function over the
// value, its start read once through a std::function getter). The "ratio" counter is tween frame
// time over loop time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/testing/TestWorld.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/detail/TweenEngine.h"

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;

// State of one hand-written tween. Time is kept in double so that many small frame steps add up
// with little drift.
struct Plain {
    std::function<float()> get;
    std::function<void(const float&)> set;
    float start = 0.0f;
    float end = 1.0f;
    double elapsed = 0.0;
    double duration = 1.0;
};

void BM_TweenFrame(benchmark::State& state) {
    engine::testing::TestWorld world;
    // Sized once and never resized: the getters and setters below hold raw pointers to the
    // elements.
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        // Durations run from 1 s to 10.999 s, so the tweens do not all turn round in the same
        // frame. They loop without end, so none finishes and the load stays the same however many
        // iterations run.
        engine::Tweens::To([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f,
                           1.0f + 0.001f * static_cast<float>(i))
            .Loops(-1, engine::LoopType::Yoyo)
            .Easing(engine::Ease::OutQuad);
    }
    std::vector<float> plainValues(kTweens, 0.0f);
    std::vector<Plain> plain(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &plainValues[static_cast<size_t>(i)];
        Plain& p = plain[static_cast<size_t>(i)];
        p.get = [v] { return *v; };
        p.set = [v](const float& x) { *v = x; };
        p.duration = 1.0f + 0.001f * static_cast<float>(i);
        // Read once here, outside the timed loop, as a tween's start value is.
        p.start = p.get();
    }
    engine::detail::TweenEngine& tweens = engine::TweenSystem::Current()->engine();
    // Run before timing so that the cost of starting 10,000 tweens stays out of the measured
    // frames.
    tweens.Update(kFrame, kFrame);  // every tween has started

    using Clock = std::chrono::steady_clock;
    double tweenSeconds = 0;
    double loopSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        tweens.Update(kFrame, kFrame);
        const auto t1 = Clock::now();
        for (Plain& p : plain) {
            p.elapsed += kFrame;
            // Folds elapsed time into a back-and-forth loop. With a duration of 1 and 1.25
            // elapsed, loop is 1 and local 0.25; the loop is odd, so local becomes 0.75, on its
            // way back to the start.
            const double loop = std::floor(p.elapsed / p.duration);
            double local = p.elapsed - loop * p.duration;
            if (static_cast<int>(loop) % 2 == 1) local = p.duration - local;
            const float e = engine::Easing::Evaluate(
                engine::Ease::OutQuad, static_cast<float>(local), static_cast<float>(p.duration));
            p.set(p.start + (p.end - p.start) * e);
        }
        const auto t2 = Clock::now();
        // Both arrays are written but never otherwise read, so this keeps the writes from being
        // optimised away.
        benchmark::DoNotOptimize(values.back());
        benchmark::DoNotOptimize(plainValues.back());
        const double frame = std::chrono::duration<double>(t1 - t0).count();
        tweenSeconds += frame;
        loopSeconds += std::chrono::duration<double>(t2 - t1).count();
        // Only the tween update counts as the benchmark's time; the hand loop appears in the
        // counters.
        state.SetIterationTime(frame);
    }
    // Nanoseconds for a whole pass over the 10,000 values, not for one value.
    state.counters["loop_ns"] = benchmark::Counter(loopSeconds * 1e9 / double(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(loopSeconds > 0 ? tweenSeconds / loopSeconds : 0);
}
BENCHMARK(BM_TweenFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
