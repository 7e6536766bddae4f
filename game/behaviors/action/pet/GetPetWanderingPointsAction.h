// Finds the wandering points of the pet's corner.
#pragma once

#include "engine/behavior/BehaviorNode.h"
#include "engine/behavior/BlackboardValue.h"
#include "game/behaviors/action/pet/PetGraphSeams.h"

namespace game {

class GetPetWanderingPointsAction : public engine::BehaviorNode {
public:
    engine::BlackboardObject<IGraphPet> Pet;
    engine::BlackboardObject<game::WanderingPoints> WanderingPoints;

    void Bind(engine::NodeBinder& b) override;

protected:
    engine::NodeStatus OnUpdate() override;
};

}  // namespace game
