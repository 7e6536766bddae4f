// Finds the bowl of the pet's corner and where to stand at it.
#pragma once

#include "engine/base/Math.h"
#include "engine/behavior/BehaviorNode.h"
#include "engine/behavior/BlackboardValue.h"
#include "game/behaviors/action/pet/PetGraphSeams.h"

namespace game {

class GetPetBowlAction : public engine::BehaviorNode {
public:
    engine::BlackboardObject<IGraphPet> Pet;
    engine::BlackboardObject<IGraphPetBowl> PetBowl;
    engine::BlackboardObject<engine::Transform> StandPoint;
    engine::BlackboardValue<engine::Vector3> StandPosition;

    void Bind(engine::NodeBinder& b) override;

protected:
    engine::NodeStatus OnUpdate() override;
};

}  // namespace game
