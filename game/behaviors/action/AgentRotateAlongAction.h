// Turns the agent to face the way the point faces.
#pragma once

#include "engine/behavior/BehaviorNode.h"
#include "engine/behavior/BlackboardValue.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/utils/LMNavMeshAgent.h"

namespace game {

class AgentRotateAlongAction : public engine::BehaviorNode {
public:
    engine::BlackboardObject<LMNavMeshAgent> Agent;
    engine::BlackboardObject<engine::Transform> Point;

    void Bind(engine::NodeBinder& b) override;

protected:
    engine::NodeStatus OnUpdate() override;
};

}  // namespace game
