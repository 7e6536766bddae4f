// The seeds of one kind of plant as the seed shelf sells them.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/data/PlantType.h"

namespace engine {
class GameObject;
}

namespace game {

class PlantSeedConfig : public engine::Asset {
public:
    game::PlantType PlantType() const { return _plantType; }
    void SetPlantType(game::PlantType type) { _plantType = type; }
    // The seed bag's template.
    const engine::Ref<engine::GameObject>& BagPrefab() const { return _bagPrefab; }
    void SetBagPrefab(engine::Ref<engine::GameObject> prefab) { _bagPrefab = prefab; }
    int CostPerSeed() const { return _costPerSeed; }
    void SetCostPerSeed(int cost) { _costPerSeed = cost; }
    int MaxSeedPerBag() const { return _maxSeedPerBag; }
    void SetMaxSeedPerBag(int count) { _maxSeedPerBag = count; }
    // The chance that a restock leaves a slot empty.
    float NoStockChance() const { return _noStockChance; }
    void SetNoStockChance(float chance) { _noStockChance = chance; }

    void Reflect(engine::Fields& f) override;

private:
    game::PlantType _plantType = game::PlantType::None;
    engine::Ref<engine::GameObject> _bagPrefab;
    int _costPerSeed = 0;
    int _maxSeedPerBag = 0;
    float _noStockChance = 0;
};

}  // namespace game
