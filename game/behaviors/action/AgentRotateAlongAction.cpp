/*
 * Passes the point to the agent and finishes in the same update, without waiting for any turn to
 * complete.
 */
#include "game/behaviors/action/AgentRotateAlongAction.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"

namespace game {

void AgentRotateAlongAction::Bind(engine::NodeBinder& b) {
    b("Agent", Agent)("Point", Point);
}

engine::NodeStatus AgentRotateAlongAction::OnUpdate() {
    engine::Transform* point = Point.Get();
    if (!point) return engine::NodeStatus::Failure;
    // Only a missing point fails the node; with no agent the turn is skipped and the graph still
    // moves on.
    if (LMNavMeshAgent* agent = Agent.Get()) agent->RotateAlong(point);
    return engine::NodeStatus::Success;
}

LUMORA_REGISTER_NODE(game::AgentRotateAlongAction, Action, "Agent Rotate Along",
                     "[Agent] Rotate Along [Point]", "Action/LM Agent");

}  // namespace game
