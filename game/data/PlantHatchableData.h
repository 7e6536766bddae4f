// One fruit or flower grown on a plant.
#pragma once

namespace game {

struct PlantHatchableData {
    int id = 0;
    float sizeModifier = 1.0f;

    template <class Self, class Archive>
    static void Members(Self& self, Archive& a) {
        a("id", self.id);
        a("sizeModifier", self.sizeModifier);
    }
};

}  // namespace game
