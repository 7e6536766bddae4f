/*
 * Spawns a copy of the template body at the start point and pushes it forward with an impulse of
 * the current force. The board sets the base force, the slider value scales it into the force, and
 * both launches and the preview read that same force. Throw dresses the dart and attaches its
 * callback; the input action takes the plain launch, and is listened to only while this component
 * is enabled.
 */
#include "game/gameplay/interact/interact_items/dart_throwing/ProjectileThrow.h"

#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputActionReference.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/interact/interact_items/dart_throwing/Dart.h"
#include "game/gameplay/interact/interact_items/dart_throwing/DartArrowSkin.h"
#include "game/gameplay/interact/interact_items/dart_throwing/TrajectoryPredictor.h"

namespace game {

engine::Transform* ProjectileThrow::StartPosition() const {
    return _startPosition ? _startPosition.get() : transform();
}

void ProjectileThrow::UpdateForce(float value) {
    // A value of 0 gives the base force and 1 gives twice that; with base 5, a value of 0.5 gives
    // 7.5. A later SetBaseForce leaves the force as it is until this runs again.
    force = (value + 1) * baseForce;
}

engine::Rigidbody* ProjectileThrow::Launch() {
    if (!objectToThrow) return nullptr;
    return engine::Instantiate(objectToThrow.get(), StartPosition()->position(),
                               engine::QuaternionMath::identity());
}

void ProjectileThrow::Throw(std::function<void(float)> checkResult, int dartSkinIndex) {
    engine::Rigidbody* body = Launch();
    if (!body) return;
    if (auto* dart = body->GetComponent<Dart>()) {
        if (dart->Skin) dart->Skin->SetSkin(dartSkinIndex);
        // Attached in the same call that creates the dart, before the push, so the callback is in
        // place by its first knock. A template without a Dart still flies but reports nothing.
        dart->onHit = std::move(checkResult);
    }
    body->AddForce(StartPosition()->forward() * force, engine::ForceMode::Impulse);
}

void ProjectileThrow::ThrowObject() {
    if (engine::Rigidbody* body = Launch())
        body->AddForce(StartPosition()->forward() * force, engine::ForceMode::Impulse);
}

void ProjectileThrow::OnEnable() {
    if (!trajectoryPredictor) trajectoryPredictor = GetComponent<TrajectoryPredictor>();
    engine::InputAction* action = fire ? fire->action() : nullptr;
    if (!action) return;
    // Paired with the Remove in OnDisable; without it, re-enabling would add the handler again and
    // the action would reach a disabled thrower.
    action->performed.Add(this, &ProjectileThrow::OnFire);
    if (!action->enabled()) action->Enable();
}

void ProjectileThrow::OnDisable() {
    if (engine::InputAction* action = fire ? fire->action() : nullptr)
        action->performed.Remove(this, &ProjectileThrow::OnFire);
}

void ProjectileThrow::Update() {
    if (!trajectoryPredictor || !objectToThrow) return;
    engine::Transform* start = StartPosition();
    // Repeated every frame with the start point, force, mass and drag a launch would use now, so
    // the preview follows aim and slider.
    trajectoryPredictor->PredictTrajectory(start->forward(), start->position(), force,
                                           objectToThrow->mass(), objectToThrow->drag());
}

void ProjectileThrow::Reflect(engine::Fields& f) {
    f("trajectoryPredictor", trajectoryPredictor)("objectToThrow", objectToThrow)(
        "baseForce", baseForce)("force", force);
    // Exposes the stored reference rather than StartPosition(), so an unset point reads as unset
    // and not as the fallback transform.
    f.Property(
        "StartPosition", [this] { return _startPosition; },
        [this](const engine::Ref<engine::Transform>& v) { _startPosition = v; });
    f("fire", fire);
}

LUMORA_REGISTER_COMPONENT(ProjectileThrow);

}  // namespace game
