// The pool's water: a trigger volume that floats the rigid bodies inside it toward its surface
// and damps their motion, so a swimmer bobs at the top instead of sinking or flying out.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider;
class Rigidbody;
}  // namespace engine

namespace game {

class WaterVolume : public engine::Behaviour {
public:
    // The trigger whose top is the surface.
    engine::Ref<engine::BoxCollider> volume;
    // Upward acceleration per metre under the surface, and the damping of vertical speed.
    float buoyancy = 25;
    float damping = 4;
    // How far under the surface a floating body's origin rests.
    float floatDepth = 0.9f;

    float SurfaceHeight() const;

    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Reflect(engine::Fields& f) override;

private:
    std::vector<engine::Ref<engine::Rigidbody>> _bodies;
};

}  // namespace game
