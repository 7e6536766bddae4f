// Empties the bowl a pet has eaten from, so the next feed quest can fill it again.
#pragma once

#include "engine/behavior/BehaviorNode.h"
#include "engine/behavior/BlackboardValue.h"
#include "game/behaviors/action/pet/PetGraphSeams.h"

namespace game {

class EmptyPetBowlAction : public engine::BehaviorNode {
public:
    engine::BlackboardObject<IGraphPetBowl> PetBowl;

    void Bind(engine::NodeBinder& b) override;

protected:
    // Failure when the bowl is not set or cannot be emptied; else the food starts sinking away.
    engine::NodeStatus OnStart() override;
};

}  // namespace game
