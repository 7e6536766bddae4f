// Reads where the pet waits while its bed is dirty.
#pragma once

#include "engine/base/Math.h"
#include "engine/behavior/BehaviorNode.h"
#include "engine/behavior/BlackboardValue.h"
#include "game/behaviors/action/pet/PetGraphSeams.h"

namespace game {

class GetPetBedWaitPointAction : public engine::BehaviorNode {
public:
    engine::BlackboardObject<engine::Transform> WaitPoint;
    engine::BlackboardValue<engine::Vector3> Position;
    engine::BlackboardObject<IGraphPetBed> PetBed;

    void Bind(engine::NodeBinder& b) override;

protected:
    engine::NodeStatus OnUpdate() override;
};

}  // namespace game
