/*
 * Holds an agent's settings and hands its path and movement work to the world's NavMeshSystem.
 * Enabling registers the agent there and disabling removes it. Setters that call ParamsChanged
 * mark the settings dirty for the system, which keeps its own record of the agent in state_.
 * Queries only look for an existing system and answer with a neutral value when there is none.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSystem.h"

namespace engine {

NavMeshSystem* NavMeshAgent::system() const {
    return gameObject()->world()->FindSystem<NavMeshSystem>();
}

void NavMeshAgent::SetSpeed(float speed) {
    // Negative speeds become 0: -2 is stored as 0, while 3.5 stays as it is.
    speed_ = std::max(speed, 0.0f);
    ParamsChanged();
}

void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
    // Leaves paramsDirty alone, as SetStoppingDistance does; the other numeric setters raise it.
    angularSpeed_ = std::max(degreesPerSecond, 0.0f);
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    acceleration_ = std::max(acceleration, 0.0f);
    ParamsChanged();
}

void NavMeshAgent::SetStoppingDistance(float distance) {
    stoppingDistance_ = std::max(distance, 0.0f);
}

void NavMeshAgent::SetRadius(float radius) {
    // The lower bound keeps the radius above zero, so 0 is stored as 0.01.
    radius_ = std::max(radius, 0.01f);
    ParamsChanged();
}

void NavMeshAgent::SetHeight(float height) {
    height_ = std::max(height, 0.01f);
    ParamsChanged();
}

void NavMeshAgent::SetAreaMask(int mask) {
    areaMask_ = mask;
    ParamsChanged();
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    // Setting the same value again, perhaps each frame, does not mark the settings dirty.
    if (isStopped_ == stopped) return;
    isStopped_ = stopped;
    ParamsChanged();
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    NavMeshSystem* s = system();
    if (!s) {
        // Let the system say why it cannot.
        s = &gameObject()->world()->GetSystem<NavMeshSystem>();
    }
    return s->SetDestination(*this, target);
}

Vector3 NavMeshAgent::destination() const {
    // The goal is the point found on the mesh, so it can differ from the target passed to
    // SetDestination.
    return state_.hasGoal ? state_.goal : transform()->position();
}

bool NavMeshAgent::pathPending() const {
    const NavMeshSystem* s = system();
    return s && s->PathPending(*this);
}

bool NavMeshAgent::hasPath() const {
    const NavMeshSystem* s = system();
    return s && s->HasPath(*this);
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    const NavMeshSystem* s = system();
    return s ? s->PathStatus(*this) : NavMeshPathStatus::PathInvalid;
}

float NavMeshAgent::remainingDistance() const {
    const NavMeshSystem* s = system();
    // Infinity rather than 0, so that a test such as remainingDistance() <= stoppingDistance()
    // does not take a missing path for an arrival.
    return s ? s->RemainingDistance(*this) : kInfinity;
}

Vector3 NavMeshAgent::steeringTarget() const {
    const NavMeshSystem* s = system();
    return s ? s->SteeringTarget(*this) : transform()->position();
}

NavMeshPath NavMeshAgent::path() const {
    const NavMeshSystem* s = system();
    return s ? s->Path(*this) : NavMeshPath{};
}

void NavMeshAgent::ResetPath() {
    if (NavMeshSystem* s = system()) s->ResetPath(*this);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavMeshSystem* s = system();
    // GetSystem gives a reference where FindSystem gave null, so the request still reaches a
    // system and its warnings.
    if (!s) s = &gameObject()->world()->GetSystem<NavMeshSystem>();
    return s->Warp(*this, position);
}

bool NavMeshAgent::isOnNavMesh() const {
    const NavMeshSystem* s = system();
    return s && s->IsOnNavMesh(*this);
}

Vector3 NavMeshAgent::velocity() const {
    const NavMeshSystem* s = system();
    return s ? s->Velocity(*this) : Vector3(0.0f);
}

Vector3 NavMeshAgent::desiredVelocity() const {
    const NavMeshSystem* s = system();
    return s ? s->DesiredVelocity(*this) : Vector3(0.0f);
}

Vector3 NavMeshAgent::nextPosition() const {
    const NavMeshSystem* s = system();
    return s ? s->NextPosition(*this) : transform()->position();
}

void NavMeshAgent::OnEnable() {
    gameObject()->world()->GetSystem<NavMeshSystem>().AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    // Uses the lookup that may return null, since without a system there is nothing to be removed
    // from.
    if (NavMeshSystem* s = system()) s->RemoveAgent(*this);
}

// Values that are clamped or raise paramsDirty go through their setters, so a written speed of -1
// ends up as 0 just as it would from code. The two update flags need neither and are bound
// directly to their fields.
void NavMeshAgent::Reflect(Fields& f) {
    f.Property(
        "speed", [this] { return speed_; }, [this](float v) { SetSpeed(v); });
    f.Property(
        "angularSpeed", [this] { return angularSpeed_; }, [this](float v) { SetAngularSpeed(v); });
    f.Property(
        "acceleration", [this] { return acceleration_; }, [this](float v) { SetAcceleration(v); });
    f.Property(
        "stoppingDistance", [this] { return stoppingDistance_; },
        [this](float v) { SetStoppingDistance(v); });
    f.Property(
        "radius", [this] { return radius_; }, [this](float v) { SetRadius(v); });
    f.Property(
        "height", [this] { return height_; }, [this](float v) { SetHeight(v); });
    f.Property(
        "areaMask", [this] { return areaMask_; }, [this](int v) { SetAreaMask(v); });
    f("updatePosition", updatePosition_)("updateRotation", updateRotation_);
    f.Property(
        "isStopped", [this] { return isStopped_; }, [this](bool v) { SetIsStopped(v); });
}

LUMORA_REGISTER_COMPONENT(NavMeshAgent);

}  // namespace engine
