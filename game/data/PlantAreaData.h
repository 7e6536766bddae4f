// The plants of one garden area, by slot id.
#pragma once

#include <string>

#include "game/data/PlantData.h"
#include "game/utilities/SerializedDictionary.h"

namespace game {

struct PlantAreaData {
    SerializedDictionary<std::string, PlantData> plantMap;

    template <class Self, class Archive>
    static void Members(Self& self, Archive& a) {
        a("plantMap", self.plantMap);
    }
};

}  // namespace game
