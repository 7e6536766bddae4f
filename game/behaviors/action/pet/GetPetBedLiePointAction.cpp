/*
 * Publishes the bed's lie point, both as a transform and as a position, in one update.
 */
#include "game/behaviors/action/pet/GetPetBedLiePointAction.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"

namespace game {

void GetPetBedLiePointAction::Bind(engine::NodeBinder& b) {
    b("LiePoint", LiePoint)("Position", Position)("PetBed", PetBed);
}

engine::NodeStatus GetPetBedLiePointAction::OnUpdate() {
    IGraphPetBed* bed = PetBed.Get();
    if (!bed) return engine::NodeStatus::Failure;
    engine::Transform* point = bed->LiePoint();
    LiePoint.Set(point);
    // Only a missing bed fails. If the bed has no lie point, LiePoint becomes null, Position keeps
    // its old value and the node still succeeds.
    if (point) Position.Set(point->position());
    return engine::NodeStatus::Success;
}

LUMORA_REGISTER_NODE(game::GetPetBedLiePointAction, Action, "Get Pet Bed Lie Point",
                     "Get lie [LiePoint] with [Position] of [PetBed]", "Action/Pet");

}  // namespace game
