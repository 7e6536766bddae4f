// Switches a set of two-bone IK constraints fully on or off (no blending): a carry pose enables
// the one that keeps the hands on the carried item. The weight is written into the constraints
// every frame, so a constraint authored at another weight follows its controller.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class IKConstraintControllerBase : public engine::Behaviour {
public:
    virtual void Enable() { _weight = 1; }
    virtual void Disable() { _weight = 0; }
    float Weight() const { return _weight; }

    // Writes the weight before the animation stage solves the constraints.
    void Update() override { ApplyWeight(); }
    // A constraint must not solve a single frame before its controller says so.
    void OnEnable() override { ApplyWeight(); }

protected:
    virtual void ApplyWeight() = 0;

    float _weight = 0;
};

}  // namespace game
