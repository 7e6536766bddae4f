/*
 * Looks up the corner for the pet's type through the IPetCorners provider and hands its wandering
 * set to the graph.
 */
#include "game/behaviors/action/pet/GetPetWanderingPointsAction.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"
#include "game/data/Provider.h"

namespace game {

void GetPetWanderingPointsAction::Bind(engine::NodeBinder& b) {
    b("Pet", Pet)("WanderingPoints", WanderingPoints);
}

engine::NodeStatus GetPetWanderingPointsAction::OnUpdate() {
    IGraphPet* pet = Pet.Get();
    IPetCorners* corners = Provider<IPetCorners>::Find();
    const PetCornerRecord* record = pet && corners ? corners->FindCorner(pet->Type()) : nullptr;
    if (!record) return engine::NodeStatus::Failure;
    // A corner without a set still gives Success with a null variable;
    // GetRandomWanderingPointAction is the node that fails on it.
    WanderingPoints.Set(record->wanderingPoints.get());
    return engine::NodeStatus::Success;
}

LUMORA_REGISTER_NODE(game::GetPetWanderingPointsAction, Action, "Get Pet Wandering Points",
                     "Get [Pet] [WanderingPoints]", "Action/Pet");

}  // namespace game
