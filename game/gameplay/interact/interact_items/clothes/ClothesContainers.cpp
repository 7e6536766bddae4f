#include "game/gameplay/interact/interact_items/clothes/ClothesContainers.h"

#include "game/gameplay/interact/InteractData.h"

namespace game {

IClothesContainer* CarriedClothesContainer(InteractData* interactData) {
    return interactData ? dynamic_cast<IClothesContainer*>(interactData->CarryingItem()) : nullptr;
}

void MoveClothes(IClothesContainer& from, IClothesContainer& to) {
    // `to` copies the load before `from` lets go of it.
    to.AssignClothes(from.InsideDailyClothesData());
    from.AssignClothes(nullptr);
}

}  // namespace game
