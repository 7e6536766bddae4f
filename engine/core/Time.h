// Clocks of the current world.
#pragma once

namespace engine {

struct TimeState {
    double time = 0;          // game time, scaled
    double unscaledTime = 0;  // sum of frame durations
    double fixedTime = 0;     // game time at the current or last fixed step
    double fixedAccumulator = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    int frameCount = 0;
    bool inFixedStep = false;
};

// Static view of World::Current()'s clocks. Inside FixedUpdate, deltaTime and time read the
// fixed step.
class Time {
public:
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float fixedTime();
    static int frameCount();
    static float realtimeSinceStartup();
};

}  // namespace engine
