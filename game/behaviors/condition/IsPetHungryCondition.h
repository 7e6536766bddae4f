// Whether the pet-house pet is hungry.
#pragma once

#include "engine/behavior/BehaviorNode.h"
#include "engine/behavior/BlackboardValue.h"
#include "game/behaviors/BlackboardTypes.h"
#include "game/behaviors/action/pet/PetGraphSeams.h"

namespace game {

// Reads the same IsHungry that PetEatingAction polls, so this turns false on the same answer that
// lets that action succeed.
class IsPetHungryCondition : public engine::BehaviorCondition {
public:
    engine::BlackboardObject<IGraphHousePet> Pet;

    void Bind(engine::NodeBinder& b) override;
    bool IsTrue() override;
};

}  // namespace game
