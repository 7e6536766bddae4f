// Surface response of a collider: friction while sliding and at rest, and bounce.
#pragma once

#include "engine/physics/PhysicMaterialCombine.h"

namespace engine {

class Fields;

struct PhysicMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;  // 0 keeps nothing of the approach speed, 1 keeps all of it
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    void Reflect(Fields& f);

    friend bool operator==(const PhysicMaterial&, const PhysicMaterial&) = default;
};

}  // namespace engine
