/*
 * Sends the agent to a position once, then polls a flag that the agent's callback raises on
 * arrival.
 */
#include "game/behaviors/action/AgentGoToAction.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"

namespace game {

void AgentGoToAction::Bind(engine::NodeBinder& b) {
    b("Agent", Agent)("Position", Position);
}

engine::NodeStatus AgentGoToAction::OnStart() {
    // A flag the agent's callback can outlive the node with.
    _arrived = std::make_shared<bool>(false);
    LMNavMeshAgent* agent = Agent.Get();
    if (!agent) return engine::NodeStatus::Failure;
    // The position is read once, so later changes do not redirect the walk. The lambda holds the
    // flag of this start, so a late callback cannot complete a newer one.
    agent->GoTo(Position.Get(), [arrived = _arrived] { *arrived = true; });
    return engine::NodeStatus::Running;
}

engine::NodeStatus AgentGoToAction::OnUpdate() {
    return _arrived && *_arrived ? engine::NodeStatus::Success : engine::NodeStatus::Running;
}

LUMORA_REGISTER_NODE(game::AgentGoToAction, Action, "Agent Go To", "[Agent] Go To [Position]",
                     "Action/LM Agent");

}  // namespace game
