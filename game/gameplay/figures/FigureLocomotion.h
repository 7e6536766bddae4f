// Feeds a figure's animator how fast the figure goes over the ground, whatever moves it (a
// navigation agent, a tween, a script): the float "Speed" (metres a second, eased) and the bool
// "IsMoving". The figure's controller walks on them.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace game {

class FigureLocomotion : public engine::Behaviour {
public:
    // The animator fed; empty takes the one on this object.
    engine::Ref<engine::Animator> animator;
    // Seconds the fed speed takes to follow a change (most of the way).
    float smoothing = 0.15f;
    // Faster than this is a jump of the transform (a warp), not a walk.
    float maxSpeed = 6;
    // Slower than this stands still.
    float movingThreshold = 0.1f;

    float speed() const { return _speed; }

    void OnEnable() override;
    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Vector3 _last{};
    bool _hasLast = false;
    float _speed = 0;
};

}  // namespace game
