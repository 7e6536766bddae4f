/*
 * Gives tests a repeatable world and moves it on in whole frames through Step.
 */
#include "engine/core/testing/TestWorld.h"

namespace engine::testing {

TestWorld::TestWorld() {
    random().Seed(kSeed);
    SetClock(&manualClock);
}

void TestWorld::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        Step(dt);
}

void TestWorld::Advance(float seconds, float dt) {
    if (dt <= 0) return;
    // The small slack keeps rounding in the summed time from costing an extra frame.
    const double until = time().unscaledTime + double(seconds) - 1e-9;
    while (time().unscaledTime < until)
        Step(dt);
}

}  // namespace engine::testing
