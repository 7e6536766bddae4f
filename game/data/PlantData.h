// One planted slot of a garden area. Times are UTC.
#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "game/data/PlantHatchableData.h"
#include "game/data/PlantType.h"

namespace game {

struct PlantData {
    PlantType type = PlantType::None;
    engine::DateTime plantTime = engine::DateTime::UtcNow();
    engine::DateTime lastWaterTime = engine::DateTime::MinValue();
    std::vector<PlantHatchableData> hatchables;

    template <class Self, class Archive>
    static void Members(Self& self, Archive& a) {
        a("type", self.type);
        a("plantTime", self.plantTime);
        a("lastWaterTime", self.lastWaterTime);
        a("hatchables", self.hatchables);
    }
};

}  // namespace game
