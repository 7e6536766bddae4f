// Walks the agent to the position; succeeds on arrival.
#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/behavior/BehaviorNode.h"
#include "engine/behavior/BlackboardValue.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/utils/LMNavMeshAgent.h"

namespace game {

// Holds the target agent, the position and a flag shared with the agent's callback, which is how
// an arrival reaches the next update.
class AgentGoToAction : public engine::BehaviorNode {
public:
    engine::BlackboardObject<LMNavMeshAgent> Agent;
    engine::BlackboardValue<engine::Vector3> Position;

    void Bind(engine::NodeBinder& b) override;

protected:
    engine::NodeStatus OnStart() override;
    engine::NodeStatus OnUpdate() override;

private:
    // Null until the first start and replaced on each one, hence the null check in OnUpdate.
    std::shared_ptr<bool> _arrived;
};

}  // namespace game
