// Ends the character's current action clip with its fade.
#pragma once

#include "engine/behavior/BehaviorNode.h"
#include "engine/behavior/BlackboardValue.h"
#include "game/gameplay/animation/CharacterAnimationBase.h"

namespace game {

class CharacterAnimationEndAction : public engine::BehaviorNode {
public:
    engine::BlackboardObject<CharacterAnimationBase> CharacterAnimation;

    void Bind(engine::NodeBinder& b) override;

protected:
    engine::NodeStatus OnStart() override;
};

}  // namespace game
