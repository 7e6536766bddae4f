// How the friction or bounciness of two touching colliders is combined. When their modes
// differ, Maximum wins over Multiply, Multiply over Minimum and Minimum over Average.
#pragma once

#include "engine/base/EnumNames.h"

namespace engine {

enum class PhysicMaterialCombine { Average = 0, Multiply = 1, Minimum = 2, Maximum = 3 };
LUMORA_ENUM(PhysicMaterialCombine, Average, Multiply, Minimum, Maximum)

}  // namespace engine
