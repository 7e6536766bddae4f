// What the fixed laundry containers share: the carried container of an interaction and the
// hand-over of a load between two containers.
#pragma once

#include "game/gameplay/interact/InteractInterface.h"

namespace game {

// The carried item when it holds clothes; null otherwise.
IClothesContainer* CarriedClothesContainer(InteractData* interactData);
// Moves the load of `from` into `to` and empties `from`.
void MoveClothes(IClothesContainer& from, IClothesContainer& to);

}  // namespace game
