// Walks its object over the navigation mesh toward a destination, avoiding other agents.
//
// The agent is on the mesh while it is enabled and its object is active: enabling it places it
// on the mesh at its transform (a warning when there is no mesh near) and it walks on to the
// destination it had; disabling it takes it off the mesh and stops it where it is. Paths are
// planned by the navigation system at FrameStage::AfterLateUpdate, where every agent also moves and
// writes its transform (position with updatePosition, a turn toward where it walks with
// updateRotation). Moving the transform by hand moves the agent there, destination kept. The last
// stretch to the destination is driven so the agent stops at the stopping distance, or on the point
// itself when that is 0.
#pragma once

#include <limits>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMeshSystem;

class NavMeshAgent : public Behaviour {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Steering.
    float speed() const { return speed_; }
    void SetSpeed(float speed);
    // Degrees per second.
    float angularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond);
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float acceleration);
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    // Areas the agent walks on (bit i for area i).
    int areaMask() const { return areaMask_; }
    void SetAreaMask(int mask);
    bool updatePosition() const { return updatePosition_; }
    void SetUpdatePosition(bool on) { updatePosition_ = on; }
    bool updateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool on) { updateRotation_ = on; }
    // A stopped agent slows down and stands, keeping its path.
    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool stopped);

    // Paths. The destination is the point on the mesh nearest the target; false (and nothing
    // changed) when the agent is off the mesh or no mesh is near the target.
    bool SetDestination(const Vector3& target);
    // The current destination; the agent's position when it has none.
    Vector3 destination() const;
    // Planned but not computed yet.
    bool pathPending() const;
    bool hasPath() const;
    NavMeshPathStatus pathStatus() const;
    // Along the path to the destination; infinity while no path is known.
    float remainingDistance() const;
    // The corner the agent is walking to.
    Vector3 steeringTarget() const;
    // The corners from the agent to the end of its path (empty without one).
    NavMeshPath path() const;
    void ResetPath();
    // Moves the agent onto the mesh at `position` without walking, dropping its path.
    bool Warp(const Vector3& position);

    bool isOnNavMesh() const;
    Vector3 velocity() const;
    Vector3 desiredVelocity() const;
    // Where the agent is on the mesh (the transform follows it with updatePosition).
    Vector3 nextPosition() const;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Fields& f) override;

private:
    friend class NavMeshSystem;
    enum class Mode { Idle, Pathing, Approach };
    // What the navigation system keeps of the agent.
    struct State {
        int crowd = -1;  // slot in the crowd; -1 while off the mesh
        Mode mode = Mode::Idle;
        bool hasGoal = false;
        Vector3 goal{0.0f};    // the destination on the mesh
        unsigned goalRef = 0;  // its polygon
        Vector3 target{0.0f};  // Approach: the reachable end steered to
        bool partial = false;
        bool failed = false;
        bool braking = false;  // Pathing: within the stopping distance, slowing on the path
        bool atTarget = false;
        Vector3 velocity{0.0f};  // Approach: the agent's own velocity
        Vector3 desired{0.0f};
        Vector3 written{0.0f};  // the transform position last written or seen
        bool hasWritten = false;
        bool paramsDirty = true;
        int filter = 0;
        // Corners to the end of the path, worked out at most once per change.
        int version = 0;
        mutable int cornersStamp = -1;
        mutable int cornersVersion = -1;
        mutable bool cornersKnown = false;
        mutable std::vector<Vector3> corners;
    };

    NavMeshSystem* system() const;
    void ParamsChanged() { state_.paramsDirty = true; }

    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int areaMask_ = NavMeshArea::AllAreas;
    bool updatePosition_ = true;
    bool updateRotation_ = true;
    bool isStopped_ = false;
    State state_;
};

}  // namespace engine
