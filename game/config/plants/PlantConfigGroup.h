// The garden-wide values: products, watering and seed restocks, and which template and seeds
// belong to each kind of plant.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/PlantType.h"
#include "game/data/SerializedDictionary.h"

namespace game {

class PlantSeedConfig;

class PlantConfigGroup : public engine::Asset {
public:
    // A seed kind with its restock weight; no restock reads it.
    struct WeightSeedStock {
        engine::AssetRef<PlantSeedConfig> seedConfig;
        float weight = 0;

        void Reflect(engine::Fields& f);
    };

    float BigProductChance() const { return _bigProductChance; }
    void SetBigProductChance(float value) { _bigProductChance = value; }
    float WaterGrowTimeReduce() const { return _waterGrowTimeReduce; }
    void SetWaterGrowTimeReduce(float value) { _waterGrowTimeReduce = value; }
    float WaterCooldownTime() const { return _waterCooldownTime; }
    void SetWaterCooldownTime(float value) { _waterCooldownTime = value; }
    float RestockInterval() const { return _restockInterval; }
    void SetRestockInterval(float value) { _restockInterval = value; }
    const std::vector<engine::AssetRef<PlantSeedConfig>>& AvailableStockSeeds() const {
        return _availableStockSeeds;
    }
    void SetAvailableStockSeeds(std::vector<engine::AssetRef<PlantSeedConfig>> seeds) {
        _availableStockSeeds = std::move(seeds);
    }

    // The plant template of the kind; false and null when the kind has none.
    bool TryGetPlantPrefab(PlantType plantType, engine::GameObject*& plant) const;
    bool TryGetSeedConfig(PlantType plantType, PlantSeedConfig*& seedConfig) const;
    // The price of one product of the kind at the size: the rule of the plant component `PlantT`
    // on the kind's template in the game configuration's plant group; 0 when there is none.
    template <class PlantT>
    int GetProductPrice(PlantType plantType, float sizeModifier) const;

    void Reflect(engine::Fields& f) override;

private:
    // The game configuration's group; this one when no configuration is loaded.
    const PlantConfigGroup& ConfiguredGroup() const;

    float _bigProductChance = 0;
    float _waterGrowTimeReduce = 0;
    float _waterCooldownTime = 0;
    float _restockInterval = 0;
    SerializedDictionary<PlantType, engine::Ref<engine::GameObject>> plantPrefabMap;
    SerializedDictionary<PlantType, engine::AssetRef<PlantSeedConfig>> plantSeedMap;
    std::vector<engine::AssetRef<PlantSeedConfig>> _availableStockSeeds;
};

template <class PlantT>
int PlantConfigGroup::GetProductPrice(PlantType plantType, float sizeModifier) const {
    engine::GameObject* prefab = nullptr;
    if (!ConfiguredGroup().TryGetPlantPrefab(plantType, prefab)) return 0;
    const PlantT* plant = prefab->GetComponent<PlantT>();
    return plant ? plant->GetProductPrice(sizeModifier) : 0;
}

}  // namespace game
