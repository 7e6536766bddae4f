// The seed shelf: when it was last restocked and what each slot holds.
#pragma once

#include "engine/base/DateTime.h"
#include "game/data/PlantSeedStockData.h"
#include "game/utilities/SerializedDictionary.h"

namespace game {

struct PlantStockData {
    engine::DateTime lastRestockTime = engine::DateTime::MinValue();
    SerializedDictionary<int, PlantSeedStockData> stockSlotSeedMap;

    template <class Self, class Archive>
    static void Members(Self& self, Archive& a) {
        a("lastRestockTime", self.lastRestockTime);
        a("stockSlotSeedMap", self.stockSlotSeedMap);
    }
};

}  // namespace game
