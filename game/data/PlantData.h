// One planted slot of a garden area. Times are UTC.
#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/Fields.h"
#include "game/data/PlantHatchableData.h"
#include "game/data/PlantType.h"

namespace game {

struct PlantData {
    PlantType type = PlantType::None;
    // A default-made record counts as planted at the moment it is constructed, until a stored or
    // assigned time replaces it.
    engine::DateTime plantTime = engine::DateTime::UtcNow();
    // The earliest date stands for never watered, so no separate flag is stored.
    engine::DateTime lastWaterTime = engine::DateTime::MinValue();
    std::vector<PlantHatchableData> hatchables;

    void Reflect(engine::Fields& f) {
        f("type", type);
        f("plantTime", plantTime);
        f("lastWaterTime", lastWaterTime);
        f("hatchables", hatchables);
    }
};

}  // namespace game
