// The baby's outfit as its meshes need it: the look of the piece it wears in a slot.
#pragma once

#include <string>

#include "game/data/SkinType.h"

namespace game {

class BabySkinConfig;

// The baby's worn id in `type` from the saved inventory; false when none is saved.
bool TryGetBabySkinId(SkinType type, std::string& id);
// The first baby look with that id in the gameplay configuration, or null.
const BabySkinConfig* FindBabySkin(const std::string& skinId);
// The look of the shirt the baby wears, or null.
const BabySkinConfig* CurrentBabyShirt();

}  // namespace game
