/*
 * Steps a simulated flight and writes each position into the line, casting a ray along every step
 * to find the board. A hit trims the line to the hit point and places the marker there; without
 * one the line runs to maxPoints and the marker stays hidden. Nothing carries over between calls,
 * so the caller has to repeat the prediction whenever the aim or force changes.
 */
#include "game/gameplay/interact/interact_items/dart_throwing/TrajectoryPredictor.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/LineRenderer.h"
#include "game/Layer.h"

namespace game {

int TrajectoryPredictor::HitLayers() {
    const int layer = Layer::DashBoardScore();
    // Turns the layer's index into a mask: index 3 gives 8. A negative index gives 0, with which
    // the prediction casts no rays.
    return layer >= 0 ? 1 << layer : 0;
}

void TrajectoryPredictor::Awake() {
    if (!trajectoryLine) trajectoryLine = GetComponent<engine::LineRenderer>();
}

void TrajectoryPredictor::OnEnable() {
    ShowMarker(false);
}

void TrajectoryPredictor::Start() {
    if (trajectoryLine) trajectoryLine->SetEnabled(true);
    ShowMarker(true);
}

void TrajectoryPredictor::SetTrajectoryVisible(bool visible) {
    if (trajectoryLine) trajectoryLine->SetEnabled(visible);
    ShowMarker(visible);
}

void TrajectoryPredictor::ShowMarker(bool shown) {
    if (hitMarker) hitMarker->gameObject()->SetActive(shown);
}

void TrajectoryPredictor::PredictTrajectory(const engine::Vector3& direction,
                                            const engine::Vector3& startPoint, float initialSpeed,
                                            float mass, float drag) {
    engine::LineRenderer* line = trajectoryLine.get();
    if (!line) return;
    // The count is set first so that the indices written below exist; it also restores the full
    // length after an earlier hit trimmed the line.
    line->SetPositionCount(maxPoints);
    if (maxPoints < 1) return;
    line->SetPosition(0, startPoint);
    if (maxPoints < 2) return;

    const int layers = HitLayers();
    const engine::Vector3 gravity = engine::Physics::gravity();
    // The share of velocity kept per step: drag 1 with increment 0.025 keeps 0.975. The clamp
    // stops a large drag from reversing the flight.
    const float damping = glm::clamp(1 - drag * increment, 0.0f, 1.0f);
    // The impulse's effect on the body.
    engine::Vector3 velocity = direction * (mass > 0 ? initialSpeed / mass : 0.0f);
    engine::Vector3 position = startPoint;
    for (int i = 0; i + 1 < maxPoints; ++i) {
        // Velocity is updated before position, and gravity is added before damping; swapping
        // either would bend the path differently.
        velocity = damping * (velocity + gravity * increment);
        const engine::Vector3 next = position + velocity * increment;
        const float speed = glm::length(velocity);
        engine::RaycastHit hit;
        // The speed check comes first because the ray's direction divides by speed.
        if (speed > kMinDirection && layers != 0 &&
            engine::Physics::Raycast(position, velocity / speed, hit,
                                     rayOverlap * glm::distance(position, next), layers,
                                     engine::QueryTriggerInteraction::Ignore)) {
            line->SetPosition(i + 1, hit.point);
            // Keeps the points up to the hit: a hit at i = 3 is written to index 4, leaving 5
            // points.
            line->SetPositionCount(i + 2);
            if (hitMarker) {
                ShowMarker(true);
                hitMarker->SetPosition(hit.point + hit.normal * kMarkerOffset);
                hitMarker->SetRotation(
                    engine::QuaternionMath::LookRotation(hit.normal, engine::Vector3(0, 1, 0)));
            }
            return;
        }
        ShowMarker(false);
        line->SetPosition(i + 1, next);
        position = next;
    }
}

void TrajectoryPredictor::Reflect(engine::Fields& f) {
    f("trajectoryLine", trajectoryLine)("hitMarker", hitMarker)("maxPoints", maxPoints)(
        "increment", increment)("rayOverlap", rayOverlap);
}

LUMORA_REGISTER_COMPONENT(TrajectoryPredictor);

}  // namespace game
