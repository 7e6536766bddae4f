// A world for tests: current while it lives, fixed random seed, clocks moved only by Step.
#pragma once

#include "engine/core/World.h"

namespace engine::testing {

class TestWorld : public World {
public:
    TestWorld();

    // `frames` frames of `dt` seconds each.
    void StepFrames(int frames, float dt = 1.0f / 60.0f);
    // Frames of `dt` until at least `seconds` of real time have passed.
    void Advance(float seconds, float dt = 1.0f / 60.0f);
};

}  // namespace engine::testing
