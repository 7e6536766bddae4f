// Whether the pet's quest variable holds the kind of quest asked about.
#pragma once

#include "engine/behavior/BehaviorNode.h"
#include "engine/behavior/BlackboardValue.h"
#include "game/behaviors/BlackboardTypes.h"

namespace game {

class CheckPetQuestTypeCondition : public engine::BehaviorCondition {
public:
    engine::BlackboardValue<PetQuestType> Quest;
    engine::BlackboardValue<PetQuestType> Type;

    void Bind(engine::NodeBinder& b) override;
    bool IsTrue() override { return Quest.Get() == Type.Get(); }
};

}  // namespace game
