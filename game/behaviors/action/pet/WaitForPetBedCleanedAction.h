// Runs until the bed is clean.
#pragma once

#include "engine/behavior/BehaviorNode.h"
#include "engine/behavior/BlackboardValue.h"
#include "game/behaviors/action/pet/PetGraphSeams.h"

namespace game {

// Keeps no state of its own between updates, so a bed that is already clean succeeds on the first
// one.
class WaitForPetBedCleanedAction : public engine::BehaviorNode {
public:
    engine::BlackboardObject<IGraphPetBed> PetBed;

    void Bind(engine::NodeBinder& b) override;

protected:
    engine::NodeStatus OnUpdate() override;
};

}  // namespace game
