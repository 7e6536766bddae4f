// Launches copies of the dart template from its start point and keeps the trajectory preview on
// the path the next launch would take.
#pragma once

#include <functional>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"

namespace engine {
class InputActionReference;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class TrajectoryPredictor;

class ProjectileThrow : public engine::Behaviour {
public:
    engine::Ref<TrajectoryPredictor> trajectoryPredictor;
    // The dart template's body.
    engine::Ref<engine::Rigidbody> objectToThrow;
    float baseForce = 5;
    float force = 0;
    // Launches go along its forward axis.
    engine::AssetRef<engine::InputActionReference> fire;

    // The launch point: its own transform when none is set.
    engine::Transform* StartPosition() const;
    void SetStartPosition(engine::Transform* point) { _startPosition = point; }

    // force = (value + 1) x baseForce.
    void UpdateForce(float value);
    void SetBaseForce(float value) { baseForce = value; }
    // A copy of the dart template at the start point, with `dartSkinIndex`'s look, reporting its
    // landing to `checkResult`, pushed along the start point's forward by `force`.
    void Throw(std::function<void(float)> checkResult, int dartSkinIndex);
    // The same launch, with neither look nor report (the fire action's).
    void ThrowObject();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Rigidbody* Launch();
    void OnFire(const engine::InputAction::CallbackContext&) { ThrowObject(); }

    engine::Ref<engine::Transform> _startPosition;
};

}  // namespace game
