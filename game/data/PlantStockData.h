// The seed shelf: when it was last restocked and what each slot holds.
#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Fields.h"
#include "game/data/PlantSeedStockData.h"
#include "game/data/SerializedDictionary.h"

namespace game {

struct PlantStockData {
    engine::DateTime lastRestockTime = engine::DateTime::MinValue();
    SerializedDictionary<int, PlantSeedStockData> stockSlotSeedMap;

    void Reflect(engine::Fields& f) {
        f("lastRestockTime", lastRestockTime);
        f("stockSlotSeedMap", stockSlotSeedMap);
    }
};

}  // namespace game
