/*
 * Finds the template and the seeds of a kind of plant in two maps loaded with the asset. Both
 * lookups read this object's own maps, while GetProductPrice goes through ConfiguredGroup first,
 * so its prices follow the configured group whichever instance is asked.
 */
#include "game/config/plants/PlantConfigGroup.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/config/plants/PlantSeedConfig.h"
#include "game/data/IConfigTables.h"

namespace game {

void PlantConfigGroup::WeightSeedStock::Reflect(engine::Fields& f) {
    f("seedConfig", seedConfig)("weight", weight);
}

bool PlantConfigGroup::TryGetPlantPrefab(PlantType plantType, engine::GameObject*& plant) const {
    // Cleared first, so a failed lookup cannot leave the caller with an earlier pointer.
    plant = nullptr;
    const engine::Ref<engine::GameObject>* found = plantPrefabMap.Find(plantType);
    // A kind with no entry and an entry with an empty reference count as the same miss.
    if (!found || !*found) return false;
    plant = found->get();
    return true;
}

bool PlantConfigGroup::TryGetSeedConfig(PlantType plantType, PlantSeedConfig*& seedConfig) const {
    seedConfig = nullptr;
    const engine::AssetRef<PlantSeedConfig>* found = plantSeedMap.Find(plantType);
    if (!found || !*found) return false;
    seedConfig = found->get();
    return true;
}

// Tables that hold no plant group also lead back to this object, so the caller gets a group in
// either case.
const PlantConfigGroup& PlantConfigGroup::ConfiguredGroup() const {
    if (IConfigTables* tables = IConfigTables::Current()) {
        if (const PlantConfigGroup* configured = tables->PlantGroup()) return *configured;
    }
    return *this;
}

void PlantConfigGroup::Reflect(engine::Fields& f) {
    f("BigProductChance", _bigProductChance)("WaterGrowTimeReduce", _waterGrowTimeReduce);
    f("WaterCooldownTime", _waterCooldownTime)("RestockInterval", _restockInterval);
    f("plantPrefabMap", plantPrefabMap)("plantSeedMap", plantSeedMap);
    f("AvailableStockSeeds", _availableStockSeeds);
}

LUMORA_REGISTER_ASSET(PlantConfigGroup);

}  // namespace game
