/*
 * Adds up a plant's growth time from its stages and ties the plant's fields to their stored keys.
 */
#include "game/config/plants/PlantConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

float PlantConfig::GetTotalGrowTime() const {
    float total = 0;
    // Stages of 10, 20 and 30 seconds give 60; a plant without stages gives 0.
    for (const StageConfig& stage : _stages)
        total += stage.growTime;
    return total;
}

void PlantConfig::Reflect(engine::Fields& f) {
    f("Type", _type)("WeightPerProduct", _weightPerProduct)("PricePerWeight", _pricePerWeight);
    f("Stages", _stages);
}

LUMORA_REGISTER_ASSET(PlantConfig);

}  // namespace game
