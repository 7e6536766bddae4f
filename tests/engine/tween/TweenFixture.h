// A test world with a few plain values to tween and a log of callbacks.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/testing/TestWorld.h"
#include "engine/tween/Tweens.h"

namespace engine::tweentest {

class TweenFixture : public ::testing::Test {
protected:
    // One frame of `dt` seconds (default 60 fps).
    void Frame(float dt = 1.0f / 60.0f) { world.Step(dt); }
    void Frames(int n, float dt = 1.0f / 60.0f) { world.StepFrames(n, dt); }
    // Frames of `dt` until `seconds` of real time have passed.
    void Run(float seconds, float dt = 1.0f / 60.0f) { world.Advance(seconds, dt); }

    Tween TweenX(float end, float duration) {
        return Tweens::To([this] { return x; }, [this](float v) { x = v; }, end, duration);
    }
    Tween TweenY(float end, float duration) {
        return Tweens::To([this] { return y; }, [this](float v) { y = v; }, end, duration);
    }
    // A callback that appends `what` to the log.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& entry : log)
            n += entry == what;
        return n;
    }

    engine::testing::TestWorld world;
    float x = 0.0f;
    float y = 0.0f;
    std::vector<std::string> log;
};

}  // namespace engine::tweentest
