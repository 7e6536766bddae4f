// The pet-house pet goes to eat and runs while it is hungry.
#pragma once

#include "engine/behavior/BehaviorNode.h"
#include "engine/behavior/BlackboardValue.h"
#include "game/behaviors/action/pet/PetGraphSeams.h"

namespace game {

class PetEatingAction : public engine::BehaviorNode {
public:
    engine::BlackboardObject<IGraphHousePet> Pet;

    void Bind(engine::NodeBinder& b) override;

protected:
    engine::NodeStatus OnStart() override;
    engine::NodeStatus OnUpdate() override;
};

}  // namespace game
