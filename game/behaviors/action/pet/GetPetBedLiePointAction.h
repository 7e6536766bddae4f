// Reads where the pet lies down on its bed.
#pragma once

#include "engine/base/Math.h"
#include "engine/behavior/BehaviorNode.h"
#include "engine/behavior/BlackboardValue.h"
#include "game/behaviors/action/pet/PetGraphSeams.h"

namespace game {

class GetPetBedLiePointAction : public engine::BehaviorNode {
public:
    engine::BlackboardObject<engine::Transform> LiePoint;
    engine::BlackboardValue<engine::Vector3> Position;
    engine::BlackboardObject<IGraphPetBed> PetBed;

    void Bind(engine::NodeBinder& b) override;

protected:
    engine::NodeStatus OnUpdate() override;
};

}  // namespace game
