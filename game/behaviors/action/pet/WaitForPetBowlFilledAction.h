// Runs until the bowl is filled.
#pragma once

#include "engine/behavior/BehaviorNode.h"
#include "engine/behavior/BlackboardValue.h"
#include "game/behaviors/action/pet/PetGraphSeams.h"

namespace game {

// Keeps no state of its own between updates, so a bowl that is already filled succeeds on the
// first one.
class WaitForPetBowlFilledAction : public engine::BehaviorNode {
public:
    engine::BlackboardObject<IGraphPetBowl> PetBowl;

    void Bind(engine::NodeBinder& b) override;

protected:
    engine::NodeStatus OnUpdate() override;
};

}  // namespace game
