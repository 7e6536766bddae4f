// Turns a transform round and round (a spinning fan, a waiting sign).
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/AnimationCurve.h"

namespace game {

class RotateTransformHelper : public engine::Behaviour {
public:
    engine::Vector3 loopAngles{0, 360, 0};
    float loopDuration = 1;
    engine::AnimationCurve loopCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    // Kills the target's tweens, then turns its local rotation to loopAngles (through every
    // angle, beyond a full turn) over loopDuration, restarting for ever until this object is
    // disabled.
    void RotateLoop(engine::Transform* target);
    void ResetRotation(engine::Transform* target);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
