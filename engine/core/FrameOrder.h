// The order of one frame, written once: the stages of World::Step, and within each stage the
// slots its systems run in. Systems of one stage run in the order of their slots below, whatever
// order they were made in; World.cpp follows this file.
//
// One World::Step(dt):
//  1. time advances; FrameStage::Input
//  2. fixed steps, as many as the accumulated game time holds; each: FixedUpdate,
//     FrameStage::FixedStep, FrameStage::AfterFixedStep, routines waiting for the fixed step
//  3. FrameStage::PreUpdate, then Update
//  4. routines resumed on frame, time and condition waits
//  5. FrameStage::Tweens
//  6. FrameStage::Animation
//  7. LateUpdate, then FrameStage::AfterLateUpdate
//  8. FrameStage::Render (front-end only)
//  9. end-of-frame routines
// 10. deferred destroys, then FrameStage::EndOfFrame; destroyed objects are freed
// Start runs before the first FixedUpdate, Update or LateUpdate a behaviour gets.
#pragma once

#include <cstdint>

namespace engine {

enum class FrameStage {
    Input,            // devices latch this frame's presses and releases; physics reads transforms
    FixedStep,        // once per fixed step, after FixedUpdate: the physics step
    AfterFixedStep,   // once per fixed step: trigger and collision callbacks
    PreUpdate,        // after the fixed steps, before Update: scene activation, UI pointer events
    Tweens,           // after Update and the routines resumed on frame and time waits
    Animation,        // after tweens
    AfterLateUpdate,  // navigation, cameras, then UI layout
    Render,           // the front-end draws
    EndOfFrame,       // after end-of-frame routines and deferred destroys: pools, then audio
};

// Where a system runs within each stage, first to last. A system that works in any stage
// declares its slot (the world refuses to make one that does not):
//     static constexpr engine::SystemSlot kSlot = engine::SystemSlot::Tweens;
// Systems outside the engine take `Services` (the services) or `Game` (the game's own).
enum class SystemSlot : std::uint8_t {
    InputDevices,  // Input: devices and actions take the queued input
    Physics,       // Input: transforms copied in; FixedStep: the step; AfterFixedStep: callbacks
    SceneLoading,  // PreUpdate: a scene loaded in the background is built
    Services,      // outside services deliver their results
    Navigation,    // AfterLateUpdate: carving, paths, agents steered and their transforms written
    Cameras,       // AfterLateUpdate: particles moved, camera brains blended to virtual cameras
    UI,            // PreUpdate: canvases fitted, pointer events; AfterLateUpdate: layouts, tints
    Tweens,        // Tweens
    Animation,     // Animation: animators, clip players, IK, clip events
    Game,          // the game's systems, after the engine's in every stage
    Pooling,       // EndOfFrame: delayed despawns
    Audio,         // EndOfFrame: voices move on and the backend mixes
    Render,        // Render: the front-end draws
    State,         // runs in no stage: state a module or the game keeps in the world
};

}  // namespace engine
