// A plant in a garden slot. Its stage follows the UTC minutes since its planting time, so it
// keeps growing while the game is closed; watering moves the planting time back. At the last
// stage it carries products whose sizes are rolled once; when the last is taken it shrinks away.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "game/config/plants/PlantConfig.h"
#include "game/data/PlantData.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class PlantModel;

class Plant : public LMBehaviour {
public:
    // What the info panel shows; minutes are fractional.
    struct Info {
        PlantType plantType = PlantType::None;
        engine::DateTime plantTime;
        float totalGrowTime = 0;
        engine::DateTime lastWaterTime;
        float waterCdTime = 0;
    };
    // The rolled products, each under its harvest-point index (its place in the list when the
    // model cannot tell) with its size.
    using GrowMaxCallback = std::function<void(const std::vector<PlantHatchableData>&)>;
    using HatchCallback = std::function<void(int)>;
    using WateredCallback = std::function<void(float, std::function<void(PlantData*)>)>;

    engine::AssetRef<PlantConfig> config;
    engine::Ref<engine::Transform> modelRoot;
    engine::Slot<int> onGrow;  // the new stage index
    engine::Slot<> onHatch;    // a product was taken

    engine::GameObject* Context() { return gameObject(); }
    PlantType Type() const { return config ? config->Type() : PlantType::None; }
    int StageIndex() const { return _stageIndex; }
    int StageCount() const { return config ? static_cast<int>(config->Stages().size()) : 0; }
    PlantModel* CurrentModel() const { return _currentModel.get(); }
    engine::DateTime PlantTime() const { return _plantTime; }
    engine::DateTime LastWaterTime() const { return _lastWaterTime; }
    const std::vector<IHatchable*>& Hatchables() const { return _hatchables; }

    void Init(GrowMaxCallback onGrowMax, HatchCallback onHatchProduct, Callback onCompleteHatch,
              WateredCallback onGetWatered);
    // Shows the stage the time gives (no products are rolled here), then keeps the time.
    void SetPlantTime(engine::DateTime utc);
    void SetLastWaterTime(engine::DateTime utc) { _lastWaterTime = utc; }
    // A restored last-stage plant: its saved products, or a fresh roll when none were saved.
    void SetHatchables(const std::vector<PlantHatchableData>& saved);

    bool CheckCanBeWater() const;
    bool CheckLastStage() const;
    Info GetInfo() const;
    // Weight x size x price per weight in single precision, rounded half to even.
    int GetProductPrice(float sizeModifier) const;
    void Disappear(Callback onComplete);

    // The model's hooks.
    void HandleGetWatered();
    void HandleHatch(IHatchable* product);

    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    // The stage reached after `minutes` since planting; -1 before stage 0.
    int StageAt(double minutes) const;
    void ChangeStage(int index);
    void GrowMax();
    float WaterCooldown() const;
    float WaterReduce() const;

    int _stageIndex = -1;
    engine::DateTime _plantTime = engine::DateTime::UtcNow();
    engine::DateTime _lastWaterTime = engine::DateTime::MinValue();
    engine::Ref<PlantModel> _currentModel;
    std::vector<IHatchable*> _hatchables;  // children of the current model
    GrowMaxCallback _onGrowMax;
    HatchCallback _onHatch;
    Callback _onCompleteHatch;
    WateredCallback _onGetWatered;
};

}  // namespace game
