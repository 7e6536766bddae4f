/*
 * Answers clock queries from the current world's TimeState, giving the fixed-step values for time
 * and deltaTime while inFixedStep is set. Reads go through State(), which falls back to a default
 * state when no world is current; the setters write to the world itself and do nothing without
 * one.
 */
#include "engine/core/Time.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
const TimeState& State() {
    // Without a world, clocks read 0, the time scale 1 and the fixed step 0.02 s.
    static const TimeState none;
    World* world = World::Current();
    return world ? world->time() : none;
}
}  // namespace

float Time::time() {
    return float(timeAsDouble());
}
double Time::timeAsDouble() {
    const TimeState& t = State();
    return t.inFixedStep ? t.fixedTime : t.time;
}
float Time::deltaTime() {
    const TimeState& t = State();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledTime() {
    return float(State().unscaledTime);
}
double Time::unscaledTimeAsDouble() {
    return State().unscaledTime;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::timeScale() {
    return State().timeScale;
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
float Time::fixedTime() {
    return float(State().fixedTime);
}
int Time::frameCount() {
    return State().frameCount;
}
float Time::realtimeSinceStartup() {
    return float(State().unscaledTime);
}

void Time::SetTimeScale(float scale) {
    World* world = World::Current();
    if (!world) return;
    // The finite check also catches NaN, which `scale < 0` would let through. A refused value
    // leaves the old scale.
    if (!std::isfinite(scale) || scale < 0) {
        Log::Warning("Time scale must be a finite value of 0 or more");
        return;
    }
    world->time().timeScale = scale;
}

void Time::SetFixedDeltaTime(float seconds) {
    World* world = World::Current();
    if (!world) return;
    if (!std::isfinite(seconds) || seconds < 0.0001f) {
        Log::Warning("Fixed delta time must be at least 0.0001 s");
        return;
    }
    world->time().fixedDeltaTime = seconds;
}

}  // namespace engine
