// A dish: no fields, its identity keys recipes, plates and served dishes.
#pragma once

#include "engine/core/Asset.h"

namespace game {

class DishConfig : public engine::Asset {};

}  // namespace game
