// The dotted path of a throw yet to be made: the flight is stepped the way the physics moves a
// body with drag, point by point, until it meets the dart board; a marker sits where it would
// land. Only the board's scoring layer stops the path, so the player's hands, the dart held in
// them and darts already stuck never cut it short.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace game {

class TrajectoryPredictor : public engine::Behaviour {
public:
    static constexpr float kMinDirection = 0.00001f;
    // How far in front of the surface the marker floats.
    static constexpr float kMarkerOffset = 0.025f;

    engine::Ref<engine::LineRenderer> trajectoryLine;
    engine::Ref<engine::Transform> hitMarker;
    int maxPoints = 50;
    // Seconds of flight between two points.
    float increment = 0.025f;
    // Each step's ray reaches this share of the step beyond it.
    float rayOverlap = 1.1f;

    // Draws the path of a body of `mass` and `drag` pushed from `startPoint` along `direction`
    // by an impulse of `initialSpeed`.
    void PredictTrajectory(const engine::Vector3& direction, const engine::Vector3& startPoint,
                           float initialSpeed, float mass, float drag);
    void SetTrajectoryVisible(bool visible);
    // The layers that end the path: the board's scoring layer.
    static int HitLayers();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Reflect(engine::Fields& f) override;

private:
    void ShowMarker(bool shown);
};

}  // namespace game
