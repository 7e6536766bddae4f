/*
 * Ties the sand pit's energy, dig radius, spawn counts and buried templates to their stored keys
 * and registers the asset type.
 */
#include "game/config/sand_digging/SandDiggingConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void SandDiggingConfig::Reflect(engine::Fields& f) {
    f("maxEnergy", maxEnergy)("energyChargeInterval", energyChargeInterval)("digRadius", digRadius);
    f("moneySpawnCount", moneySpawnCount)("energySpawnCount", energySpawnCount);
    f("toySpawnCount", toySpawnCount)("diggableMoneyPrefab", diggableMoneyPrefab);
    // The order of diggableObjectPrefabs matters: when two templates share an id, GetPrefab
    // returns the earlier one.
    f("diggableEnergyPrefab", diggableEnergyPrefab)("diggableObjectPrefabs", diggableObjectPrefabs);
}

LUMORA_REGISTER_ASSET(SandDiggingConfig);

}  // namespace game
