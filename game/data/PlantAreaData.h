// The plants of one garden area, by slot id.
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "game/data/PlantData.h"
#include "game/data/SerializedDictionary.h"

namespace game {

struct PlantAreaData {
    SerializedDictionary<std::string, PlantData> plantMap;

    void Reflect(engine::Fields& f) { f("plantMap", plantMap); }
};

}  // namespace game
