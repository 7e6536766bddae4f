// Plays a random clip of the pet's action list.
#pragma once

#include "engine/behavior/BehaviorNode.h"
#include "engine/behavior/BlackboardValue.h"
#include "game/gameplay/animation/PetAnimation.h"

namespace game {

class PetPlayRandomAnimAction : public engine::BehaviorNode {
public:
    engine::BlackboardObject<game::PetAnimation> PetAnimation;

    void Bind(engine::NodeBinder& b) override;

protected:
    engine::NodeStatus OnStart() override;
};

}  // namespace game
