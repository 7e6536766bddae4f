// The plates one dish or one family member is laid on.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/gameplay/interact/interact_items/kitchen/DishConfig.h"
#include "game/gameplay/interact/interact_items/kitchen/EatingPlate.h"

namespace game {

struct DishPlateData {
    std::vector<engine::Ref<EatingPlate>> plates;

    void Reflect(engine::Fields& f);
};

// One entry of the table's plates by dish: maps keyed by an asset are stored as a list.
struct DishPlatesEntry {
    engine::AssetRef<DishConfig> dish;
    DishPlateData plateData;

    void Reflect(engine::Fields& f);
};

}  // namespace game
