// Clears the quest variable once the pet's quest is handled.
#pragma once

#include "engine/behavior/BehaviorNode.h"
#include "engine/behavior/BlackboardValue.h"
#include "game/behaviors/BlackboardTypes.h"

namespace game {

class ResetPetActiveQuestAction : public engine::BehaviorNode {
public:
    engine::BlackboardValue<PetQuestType> Quest;

    void Bind(engine::NodeBinder& b) override;

protected:
    engine::NodeStatus OnUpdate() override;
};

}  // namespace game
