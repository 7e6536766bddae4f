// A world for tests: current while it lives, a fixed random seed, a manual wall clock, and game
// clocks moved only by Step.
#pragma once

#include <cstdint>

#include "engine/base/ManualClock.h"
#include "engine/core/World.h"

namespace engine::testing {

namespace detail {
// Built before the world and destroyed after it, so objects may read the clock while they go.
struct ClockHolder {
    ManualClock manualClock;
};
}  // namespace detail

class TestWorld : private detail::ClockHolder, public World {
public:
    static constexpr std::uint64_t kSeed = 12345;

    TestWorld();

    // The wall clock DateTime::Now reads; it moves only when the test moves it.
    ManualClock& clock() { return manualClock; }

    // `frames` frames of `dt` seconds each.
    void StepFrames(int frames, float dt = 1.0f / 60.0f);
    // Frames of `dt` until at least `seconds` of real time have passed.
    void Advance(float seconds, float dt = 1.0f / 60.0f);
};

}  // namespace engine::testing
