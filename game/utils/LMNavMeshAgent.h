// The walking characters' navigation wrapper: go to a point or follow an object, hear when it
// is reached, optionally stop right on the point, switch the agent off while idle, and turn to
// face something.
#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace game {

class LMNavMeshAgent : public LMBehaviour {
public:
    using Callback = std::function<void()>;

    // The wrapped agent; the one on the same object when none is set.
    engine::NavMeshAgent* Agent();
    void SetAgent(engine::NavMeshAgent* agent) { agent_ = agent; }
    bool disableAgentWhenIdle = false;
    // Raised whenever a move starts.
    engine::Event<> onStartMoving;
    // Raised on every arrival, after the mover's own callback.
    engine::Event<> onDestinationReach;

    // Length of the agent's current velocity.
    float Speed();
    // Walks to the point; `onDestinationReach` replaces the callback of the move before.
    // `snapDestination` stops within 0.1 of the point for this move instead of the agent's
    // authored stopping distance.
    void GoTo(const engine::Vector3& targetPos, Callback onDestinationReach = {},
              bool snapDestination = false);
    // Walks after a moving object until it is reached.
    void Follow(engine::Transform* target, Callback onDestinationReach = {},
                bool snapDestination = false);
    // Stores the followed object (none for a fixed destination), switches the agent on and
    // starts a move.
    void SetTarget(engine::Transform* target);
    // Stops following, then gives the agent the destination.
    void SetDestination(const engine::Vector3& targetPos);
    void SetAgentEnable(bool enable);
    // Turns about the world up axis, over 0.3 s, to face the target.
    void LookAt(engine::Transform* target);
    // Turns, over 0.3 s, to face the way the target faces.
    void RotateAlong(engine::Transform* target);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;

private:
    // The common start of GoTo and Follow.
    void StartMove(Callback onDestinationReach, bool snapDestination);
    void TurnTo(float yaw);
    engine::NavMeshAgent* AgentFor(const char* operation);

    engine::Ref<engine::NavMeshAgent> agent_;
    engine::Ref<engine::Transform> _currentTargetTrans;
    float _initStoppingDistance = 0;
    bool _isMoving = false;
    Callback _onDestinationReached;
};

}  // namespace game
