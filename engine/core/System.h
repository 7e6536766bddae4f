// The world state of a module that runs at fixed points of every frame (physics, tweens...).
#pragma once

#include <type_traits>

#include "engine/core/FrameOrder.h"

namespace engine {

class World;

class System {
public:
    // Where it runs within each stage (FrameOrder.h). A system that overrides OnStage declares
    // its own; one left in `State` runs in no stage.
    static constexpr SystemSlot kSlot = SystemSlot::State;

    virtual ~System() = default;
    virtual void OnStage(FrameStage stage, World& world) {
        (void)stage;
        (void)world;
    }
};

namespace detail {

// Whether T declares OnStage itself (a private one cannot be seen and counts as declared).
template <class T>
constexpr bool RunsInStages() {
    if constexpr (requires { &T::OnStage; }) {
        return !std::is_same_v<decltype(&T::OnStage), void (System::*)(FrameStage, World&)>;
    } else {
        return true;
    }
}

}  // namespace detail

}  // namespace engine
