// One fruit or flower grown on a plant.
#pragma once

#include "engine/core/Fields.h"

namespace game {

struct PlantHatchableData {
    int id = 0;
    float sizeModifier = 1.0f;

    void Reflect(engine::Fields& f) {
        f("id", id);
        f("sizeModifier", sizeModifier);
    }
};

}  // namespace game
