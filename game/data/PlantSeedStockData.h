// The seeds left in one slot of the seed shelf.
#pragma once

#include "engine/core/Fields.h"
#include "game/data/PlantType.h"

namespace game {

struct PlantSeedStockData {
    PlantType plantType = PlantType::None;
    int seedCount = 0;

    void Reflect(engine::Fields& f) {
        f("plantType", plantType);
        f("seedCount", seedCount);
    }
};

}  // namespace game
