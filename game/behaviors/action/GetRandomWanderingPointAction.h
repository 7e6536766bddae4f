// Sets the position to a random point of the wandering set.
#pragma once

#include "engine/base/Math.h"
#include "engine/behavior/BehaviorNode.h"
#include "engine/behavior/BlackboardValue.h"
#include "game/gameplay/misc/WanderingPoints.h"

namespace game {

class GetRandomWanderingPointAction : public engine::BehaviorNode {
public:
    engine::BlackboardObject<game::WanderingPoints> WanderingPoints;
    engine::BlackboardValue<engine::Vector3> Position;

    void Bind(engine::NodeBinder& b) override;

protected:
    engine::NodeStatus OnStart() override;
};

}  // namespace game
