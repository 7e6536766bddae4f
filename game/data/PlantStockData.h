// The seed shelf: when it was last restocked and what each slot holds.
#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/Fields.h"
#include "game/data/PlantSeedStockData.h"
#include "game/data/SerializedDictionary.h"

namespace game {

struct PlantStockData {
    engine::DateTime lastRestockTime = engine::DateTime::MinValue();
    SerializedDictionary<int, PlantSeedStockData> stockSlotSeedMap;
    // Bags bought and not yet used up, with the seeds left: saved with the money that paid
    // for them. Saves from before this list read it empty.
    std::vector<PlantSeedStockData> boughtSeedBags;

    void Reflect(engine::Fields& f) {
        f("lastRestockTime", lastRestockTime);
        f("stockSlotSeedMap", stockSlotSeedMap);
        f("boughtSeedBags", boughtSeedBags);
    }
};

}  // namespace game
