/*
 * Measures horizontal speed from the change in position between updates, eases it and passes it to
 * the animator. Enabling forgets the last position, so the first update only records where the
 * figure stands.
 */
#include "game/gameplay/figures/FigureLocomotion.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/AnimatorParam.h"

namespace game {

void FigureLocomotion::OnEnable() {
    if (!animator) animator = GetComponent<engine::Animator>();
    _hasLast = false;
    _speed = 0;
}

void FigureLocomotion::Update() {
    const engine::Vector3 at = transform()->position();
    const float dt = engine::Time::deltaTime();
    // Written as !(dt > 0), the test stops a zero or NaN step before the division.
    if (!_hasLast || !(dt > 0)) {
        _last = at;
        _hasLast = true;
        return;
    }
    const float dx = at.x - _last.x;
    const float dz = at.z - _last.z;
    _last = at;
    float v = std::sqrt(dx * dx + dz * dz) / dt;
    // A 10 m warp within 0.02 s reads as 500 and counts as standing still.
    if (!std::isfinite(v) || v > maxSpeed) v = 0;
    // With smoothing 0.15 and dt 0.03, k is 0.2: from rest towards 2 m/s the first step gives 0.4.
    // The cap at 1 prevents overshoot on long frames.
    const float k = smoothing > 0 ? std::min(1.0f, dt / smoothing) : 1.0f;
    _speed += (v - _speed) * k;
    if (engine::Animator* a = animator.get()) {
        a->SetFloat(AnimatorParam::Speed, _speed);
        a->SetBool(AnimatorParam::IsMoving, _speed > movingThreshold);
    }
}

void FigureLocomotion::Reflect(engine::Fields& f) {
    f("animator", animator)("smoothing", smoothing)("maxSpeed", maxSpeed)("movingThreshold",
                                                                          movingThreshold);
}

LUMORA_REGISTER_COMPONENT(FigureLocomotion);

}  // namespace game
