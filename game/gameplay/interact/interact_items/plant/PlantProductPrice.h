// The sale price of one product of a kind of plant at a size, through the configured plant
// group's template of that kind.
#pragma once

#include "game/data/PlantType.h"

namespace game {

// 0, with a warning, when the kind has no plant template.
int ProductPrice(PlantType type, float sizeModifier);

}  // namespace game
