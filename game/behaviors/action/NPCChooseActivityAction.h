// Hands the character control: it stops its graph and starts a random activity.
#pragma once

#include "engine/behavior/BehaviorNode.h"
#include "engine/behavior/BlackboardValue.h"
#include "game/gameplay/interact/human/BaseNPC.h"

namespace game {

class NPCChooseActivityAction : public engine::BehaviorNode {
public:
    engine::BlackboardObject<BaseNPC> NPC;

    void Bind(engine::NodeBinder& b) override;

protected:
    engine::NodeStatus OnStart() override;
};

}  // namespace game
