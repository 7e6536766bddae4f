// The seeds left in one slot of the seed shelf.
#pragma once

#include "game/data/PlantType.h"

namespace game {

struct PlantSeedStockData {
    PlantType plantType = PlantType::None;
    int seedCount = 0;

    template <class Self, class Archive>
    static void Members(Self& self, Archive& a) {
        a("plantType", self.plantType);
        a("seedCount", self.seedCount);
    }
};

}  // namespace game
