/*
 * Drives a navigation agent toward a point or a moving target and reports arrival once per move.
 * Starting a move records the target, enables the agent and raises the start event, then stores
 * the stopping distance and callback. Update keeps the destination on the target and watches for
 * arrival. Turning is separate and runs as a tween owned by this component.
 */
#include "game/utils/LMNavMeshAgent.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/utils/NavMeshHelper.h"

namespace game {

namespace {

constexpr float kTurnSeconds = 0.3f;
constexpr float kSnapStoppingDistance = 0.1f;

// Degrees about the world up axis from the world forward axis; none for a vertical direction.
bool YawOf(const engine::Vector3& direction, float& yaw) {
    if (std::hypot(direction.x, direction.z) < 1e-6f) return false;
    // With x as the first argument, zero is +Z and angles grow toward +X: (1,0,1) gives 45.
    yaw = glm::degrees(std::atan2(direction.x, direction.z));
    return true;
}

}  // namespace

// Uses the authored agent when there is one; otherwise it looks on the same object and keeps what
// it finds.
engine::NavMeshAgent* LMNavMeshAgent::Agent() {
    if (!agent_) agent_ = GetComponent<engine::NavMeshAgent>();
    return agent_.get();
}

engine::NavMeshAgent* LMNavMeshAgent::AgentFor(const char* operation) {
    engine::NavMeshAgent* agent = Agent();
    if (!agent) {
        engine::Log::Warning(std::string("LMNavMeshAgent.") + operation + " on '" + name() +
                             "': no navigation agent");
    }
    return agent;
}

void LMNavMeshAgent::Awake() {
    // Saved before a move can overwrite it, since StartMove restores this distance for moves that
    // do not snap.
    if (engine::NavMeshAgent* agent = Agent()) _initStoppingDistance = agent->stoppingDistance();
}

float LMNavMeshAgent::Speed() {
    engine::NavMeshAgent* agent = Agent();
    return agent ? glm::length(agent->velocity()) : 0.0f;
}

void LMNavMeshAgent::GoTo(const engine::Vector3& targetPos, Callback onDestinationReach,
                          bool snapDestination) {
    // Checked before any state changes, so a call without an agent raises no start event and
    // leaves the previous callback in place.
    if (!AgentFor("GoTo")) return;
    SetDestination(targetPos);
    StartMove(std::move(onDestinationReach), snapDestination);
}

void LMNavMeshAgent::Follow(engine::Transform* target, Callback onDestinationReach,
                            bool snapDestination) {
    if (!AgentFor("Follow")) return;
    if (!target) {
        engine::Log::Warning("LMNavMeshAgent.Follow on '" + name() + "': nothing to follow");
        return;
    }
    SetTarget(target);
    StartMove(std::move(onDestinationReach), snapDestination);
}

// Callers must have checked that an agent exists, as it is used here untested. The callback of an
// unfinished earlier move is replaced without being called.
void LMNavMeshAgent::StartMove(Callback onDestinationReach, bool snapDestination) {
    engine::NavMeshAgent* agent = Agent();
    agent->SetStoppingDistance(snapDestination ? kSnapStoppingDistance : _initStoppingDistance);
    _onDestinationReached = std::move(onDestinationReach);
}

void LMNavMeshAgent::SetTarget(engine::Transform* target) {
    _currentTargetTrans = target;
    // The agent may have been switched off on the last arrival, so it is enabled before any
    // destination is given.
    SetAgentEnable(true);
    _isMoving = true;
    onStartMoving.Invoke();
}

void LMNavMeshAgent::SetDestination(const engine::Vector3& targetPos) {
    // Drops the followed target first; otherwise the next Update would overwrite this point with
    // the target's position.
    SetTarget(nullptr);
    if (engine::NavMeshAgent* agent = AgentFor("SetDestination")) agent->SetDestination(targetPos);
}

void LMNavMeshAgent::SetAgentEnable(bool enable) {
    if (engine::NavMeshAgent* agent = AgentFor("SetAgentEnable")) agent->SetEnabled(enable);
}

void LMNavMeshAgent::TurnTo(float yaw) {
    engine::NavMeshAgent* agent = Agent();
    // Sets pitch and roll to 0 along with the yaw. Naming this component as the tween's target is
    // what lets OnDestroy find and stop it.
    engine::TransformTweens::Rotate(agent->transform(), engine::Vector3(0, yaw, 0), kTurnSeconds)
        .Target(this);
}

void LMNavMeshAgent::LookAt(engine::Transform* target) {
    engine::NavMeshAgent* agent = AgentFor("LookAt");
    if (!agent || !target) return;
    float yaw = 0;
    // A target straight above or below gives no yaw, so the current facing is kept.
    if (YawOf(target->position() - agent->transform()->position(), yaw)) TurnTo(yaw);
}

void LMNavMeshAgent::RotateAlong(engine::Transform* target) {
    if (!AgentFor("RotateAlong") || !target) return;
    float yaw = 0;
    // Copies the direction the target faces instead of turning toward it.
    if (YawOf(target->forward(), yaw)) TurnTo(yaw);
}

void LMNavMeshAgent::Update() {
    engine::NavMeshAgent* agent = Agent();
    if (!agent || !agent->isActiveAndEnabled()) return;
    // Runs even after arrival while the agent stays enabled, so it keeps trailing the target
    // without reporting arrival again.
    if (engine::Transform* target = _currentTargetTrans.get())
        agent->SetDestination(target->position());
    if (!_isMoving || !NavMeshHelper::IsDestinationReached(agent)) return;
    // Cleared, and the agent disabled, before the callback runs: a move started inside it sets
    // both again, and clearing them afterwards would cancel that move.
    _isMoving = false;
    if (disableAgentWhenIdle) SetAgentEnable(false);
    // A copy: the callback may start the next move, which replaces the stored one.
    Callback reached = _onDestinationReached;
    if (reached) reached();
    onDestinationReach.Invoke();
}

void LMNavMeshAgent::OnDestroy() {
    // A turn may still be running, and its tween must not outlive the component it belongs to.
    engine::Tweens::KillTweensOf(this);
}

void LMNavMeshAgent::Reflect(engine::Fields& f) {
    f("agent", agent_)("disableAgentWhenIdle", disableAgentWhenIdle);
}

LUMORA_REGISTER_COMPONENT(game::LMNavMeshAgent);

}  // namespace game
