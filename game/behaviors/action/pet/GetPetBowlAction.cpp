/*
 * Goes from the pet's type to its corner and from there to the bowl, then publishes the bowl and
 * its stand point. The outputs are written only after both lookups succeed, so a failure leaves
 * the earlier values in place.
 */
#include "game/behaviors/action/pet/GetPetBowlAction.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"
#include "game/data/Provider.h"

namespace game {

void GetPetBowlAction::Bind(engine::NodeBinder& b) {
    b("Pet", Pet)("PetBowl", PetBowl)("StandPoint", StandPoint)("StandPosition", StandPosition);
}

engine::NodeStatus GetPetBowlAction::OnUpdate() {
    IGraphPet* pet = Pet.Get();
    IPetCorners* corners = Provider<IPetCorners>::Find();
    // A kind without a corner, or a corner without a bowl, fails before anything is read.
    const PetCornerRecord* record = pet && corners ? corners->FindCorner(pet->Type()) : nullptr;
    if (!record) return engine::NodeStatus::Failure;
    // The cast gives null for a missing bowl as well as for one without the graph interface.
    auto* bowl = dynamic_cast<IGraphPetBowl*>(record->bowl.get());
    if (!bowl) return engine::NodeStatus::Failure;
    PetBowl.Set(record->bowl.get());
    engine::Transform* stand = bowl->StandPoint();
    StandPoint.Set(stand);
    // With no stand point, StandPosition stays as it was.
    if (stand) StandPosition.Set(stand->position());
    return engine::NodeStatus::Success;
}

LUMORA_REGISTER_NODE(
    game::GetPetBowlAction, Action, "Get Pet Bowl",
    "Get [PetBowl] of [Pet] and extract stand point [StandPoint] with position [StandPosition]",
    "Action/Pet");

}  // namespace game
