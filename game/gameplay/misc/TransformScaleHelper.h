// Tweens a transform's scale to a set value, from a set start when asked, optionally along an
// authored curve.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/AnimationCurve.h"

namespace game {

class TransformScaleHelper : public engine::Behaviour {
public:
    bool tweenFromStart = false;
    engine::Vector3 tweenStart{0, 0, 0};
    engine::Vector3 tweenEnd{1, 1, 1};
    float tweenDuration = 0.3f;
    bool useTweenCurve = false;
    engine::AnimationCurve tweenCurve;

    // Kills the target's tweens first.
    void TweenScale(engine::Transform* target);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
