// Succeeds for a pet (the lying itself is the pet's animation).
#pragma once

#include "engine/behavior/BehaviorNode.h"
#include "engine/behavior/BlackboardValue.h"
#include "game/behaviors/action/pet/PetGraphSeams.h"

namespace game {

class PetLieDownOnBedAction : public engine::BehaviorNode {
public:
    engine::BlackboardObject<IGraphPet> Pet;
    engine::BlackboardObject<IGraphPetBed> PetBed;

    void Bind(engine::NodeBinder& b) override;

protected:
    engine::NodeStatus OnUpdate() override;
};

}  // namespace game
