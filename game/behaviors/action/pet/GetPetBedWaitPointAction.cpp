/*
 * Publishes the bed's wait point as a transform and as a position, whatever state the bed is in.
 */
#include "game/behaviors/action/pet/GetPetBedWaitPointAction.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"

namespace game {

void GetPetBedWaitPointAction::Bind(engine::NodeBinder& b) {
    b("WaitPoint", WaitPoint)("Position", Position)("PetBed", PetBed);
}

engine::NodeStatus GetPetBedWaitPointAction::OnUpdate() {
    IGraphPetBed* bed = PetBed.Get();
    if (!bed) return engine::NodeStatus::Failure;
    engine::Transform* point = bed->WaitPoint();
    WaitPoint.Set(point);
    // Without a wait point there is nothing to read, so Position keeps its old value while
    // WaitPoint is null and the node succeeds.
    if (point) Position.Set(point->position());
    return engine::NodeStatus::Success;
}

LUMORA_REGISTER_NODE(game::GetPetBedWaitPointAction, Action, "Get Pet Bed Wait Point",
                     "Get wait [WaitPoint] with [Position] of [PetBed]", "Action/Pet");

}  // namespace game
