#include "game/behaviors/action/GetRandomWanderingPointAction.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"

namespace game {

void GetRandomWanderingPointAction::Bind(engine::NodeBinder& b) {
    b("WanderingPoints", WanderingPoints)("Position", Position);
}

engine::NodeStatus GetRandomWanderingPointAction::OnStart() {
    // No set (not given yet, or gone) or an empty one: nowhere to go.
    game::WanderingPoints* set = WanderingPoints.Get();
    engine::Transform* point = set ? set->GetRandomPoint() : nullptr;
    if (!point) return engine::NodeStatus::Failure;
    Position.Set(point->position());
    return engine::NodeStatus::Running;
}

LUMORA_REGISTER_NODE(game::GetRandomWanderingPointAction, Action, "Get Random Wandering Point",
                     "Set [Position] from [WanderingPoints]", "Action/LM Agent");

}  // namespace game
