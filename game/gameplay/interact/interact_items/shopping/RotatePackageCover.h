// A cover flap of a delivery box that swings open and shut.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace game {

class RotatePackageCover : public engine::Behaviour {
public:
    // Degrees.
    engine::Vector3 closeEuler{0, 0, 0};
    engine::Vector3 openEuler{0, 0, 0};
    float tweenDuration = 0.3f;

    // Instantly: the world angles; otherwise a tween of the local angles that may turn beyond
    // a full circle, killed when the cover is disabled.
    void GetOpened(bool instant = true);
    void GetClosed(bool instant = true);

    void Reflect(engine::Fields& f) override;

private:
    void Turn(const engine::Vector3& euler, bool instant);
};

}  // namespace game
