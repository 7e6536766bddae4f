// A kind of plant: what its products weigh and fetch, and its growth stages.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "game/config/plants/StageConfig.h"
#include "game/data/PlantType.h"

namespace game {

class PlantConfig : public engine::Asset {
public:
    PlantType Type() const { return _type; }
    void SetType(PlantType type) { _type = type; }
    float WeightPerProduct() const { return _weightPerProduct; }
    void SetWeightPerProduct(float value) { _weightPerProduct = value; }
    float PricePerWeight() const { return _pricePerWeight; }
    void SetPricePerWeight(float value) { _pricePerWeight = value; }
    const std::vector<StageConfig>& Stages() const { return _stages; }
    void SetStages(std::vector<StageConfig> stages) { _stages = std::move(stages); }

    // The time from planting to the last stage: every stage's time added up.
    float GetTotalGrowTime() const;

    void Reflect(engine::Fields& f) override;

private:
    PlantType _type = PlantType::None;
    float _weightPerProduct = 0;
    float _pricePerWeight = 0;
    std::vector<StageConfig> _stages;
};

}  // namespace game
