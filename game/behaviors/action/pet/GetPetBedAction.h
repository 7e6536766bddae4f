// Finds the bed of the pet's corner.
#pragma once

#include "engine/behavior/BehaviorNode.h"
#include "engine/behavior/BlackboardValue.h"
#include "game/behaviors/action/pet/PetGraphSeams.h"

namespace game {

class GetPetBedAction : public engine::BehaviorNode {
public:
    engine::BlackboardObject<IGraphPet> Pet;
    engine::BlackboardObject<IGraphPetBed> Bed;

    void Bind(engine::NodeBinder& b) override;

protected:
    engine::NodeStatus OnUpdate() override;
};

}  // namespace game
