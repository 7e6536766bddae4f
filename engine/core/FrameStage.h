// The points in a frame where systems run (see World.cpp for the whole frame order).
#pragma once

namespace engine {

enum class FrameStage {
    Input,            // devices latch this frame's presses and releases
    FixedStep,        // once per fixed step, after FixedUpdate: the physics step
    AfterFixedStep,   // once per fixed step: trigger and collision callbacks
    PreUpdate,        // after the fixed steps, before Update (UI pointer events)
    Tweens,           // after Update and the routines resumed on frame and time waits
    Animation,        // after tweens
    AfterLateUpdate,  // cameras, navigation sync
    Render,           // the front-end draws
    EndOfFrame,       // after end-of-frame routines and deferred destroys
};

}  // namespace engine
