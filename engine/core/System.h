// The world state of a module that runs at fixed points of every frame (physics, tweens...).
#pragma once

#include "engine/core/FrameStage.h"

namespace engine {

class World;

class System {
public:
    virtual ~System() = default;
    virtual void OnStage(FrameStage stage, World& world) {
        (void)stage;
        (void)world;
    }
};

}  // namespace engine
