// Whether the pet is of the kind.
#pragma once

#include "engine/behavior/BehaviorNode.h"
#include "engine/behavior/BlackboardValue.h"
#include "game/behaviors/BlackboardTypes.h"
#include "game/behaviors/action/pet/PetGraphSeams.h"

namespace game {

// Holds only its two bindings and stores no earlier answer, so each test reads the pet and the
// kind again.
class CheckPetOfTypeCondition : public engine::BehaviorCondition {
public:
    engine::BlackboardObject<IGraphPet> Pet;
    engine::BlackboardValue<PetType> Type;

    void Bind(engine::NodeBinder& b) override;
    bool IsTrue() override;
};

}  // namespace game
