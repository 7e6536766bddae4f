/*
 * Ties a seed's plant kind, bag template, cost, bag size and no-stock chance to their stored keys
 * and registers the asset type.
 */
#include "game/config/plants/PlantSeedConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void PlantSeedConfig::Reflect(engine::Fields& f) {
    f("PlantType", _plantType)("BagPrefab", _bagPrefab)("CostPerSeed", _costPerSeed);
    f("MaxSeedPerBag", _maxSeedPerBag)("NoStockChance", _noStockChance);
}

LUMORA_REGISTER_ASSET(PlantSeedConfig);

}  // namespace game
