// Asks the character whether it keeps wandering.
#pragma once

#include "engine/behavior/BehaviorNode.h"
#include "engine/behavior/BlackboardValue.h"
#include "game/gameplay/interact/human/BaseNPC.h"

namespace game {

// Takes a character as input and writes its yes or no answer to a bool variable on start.
class SetWanderingStatusAction : public engine::BehaviorNode {
public:
    engine::BlackboardValue<bool> ContinueWandering;
    // Named like its type, so the type is written with game:: inside this class.
    engine::BlackboardObject<game::BaseNPC> BaseNPC;

    void Bind(engine::NodeBinder& b) override;

protected:
    engine::NodeStatus OnStart() override;
};

}  // namespace game
