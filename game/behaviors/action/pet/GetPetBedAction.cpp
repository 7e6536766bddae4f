/*
 * Looks up the corner for the pet's type through the IPetCorners provider and publishes its bed to
 * the graph.
 */
#include "game/behaviors/action/pet/GetPetBedAction.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"
#include "game/data/Provider.h"

namespace game {

void GetPetBedAction::Bind(engine::NodeBinder& b) {
    b("Pet", Pet)("Bed", Bed);
}

engine::NodeStatus GetPetBedAction::OnUpdate() {
    IGraphPet* pet = Pet.Get();
    IPetCorners* corners = Provider<IPetCorners>::Find();
    const PetCornerRecord* record = pet && corners ? corners->FindCorner(pet->Type()) : nullptr;
    if (!record) return engine::NodeStatus::Failure;
    // Written before the bed is checked, so a corner without a bed replaces an earlier pet's bed
    // with null and then fails.
    Bed.Set(record->bed.get());
    return record->bed ? engine::NodeStatus::Success : engine::NodeStatus::Failure;
}

LUMORA_REGISTER_NODE(game::GetPetBedAction, Action, "Get Pet Bed", "Get [Bed] of [Pet]",
                     "Action/Pet");

}  // namespace game
