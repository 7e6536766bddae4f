// A plate on the dining table: it shows one dish at a time, with a visual of its own for each
// dish it can hold.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/gameplay/interact/interact_items/kitchen/DishConfig.h"

namespace game {

// One entry of a plate's visuals: maps keyed by an asset are stored as a list.
struct DishVisualEntry {
    engine::AssetRef<DishConfig> dish;
    engine::Ref<engine::GameObject> visual;

    void Reflect(engine::Fields& f);
};

class EatingPlate : public engine::Behaviour {
public:
    std::vector<DishVisualEntry> dishVisuals;

    // The visual of `dish` shows and every other one hides; none shows for a dish the plate
    // has no visual of.
    void DisplayDish(const DishConfig* dish);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
