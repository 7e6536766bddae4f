// Whether the pet-house pet needs the toilet.
#pragma once

#include "engine/behavior/BehaviorNode.h"
#include "engine/behavior/BlackboardValue.h"
#include "game/behaviors/BlackboardTypes.h"
#include "game/behaviors/action/pet/PetGraphSeams.h"

namespace game {

class IsPetNeedToiletCondition : public engine::BehaviorCondition {
public:
    engine::BlackboardObject<IGraphHousePet> Pet;

    void Bind(engine::NodeBinder& b) override;
    bool IsTrue() override;
};

}  // namespace game
