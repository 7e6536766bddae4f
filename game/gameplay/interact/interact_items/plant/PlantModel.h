// The model of one growth stage: what the player sees and waters. A watering pass opens on the
// first hit and completes once later hits have brought the threshold's points; the model never
// takes the focus for interaction, but the gaze resting on it shows the plant's info.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/plant/Plant.h"

namespace game {

class HatchableHelper;

class PlantModel : public engine::Behaviour, public ICanBeWater, public IViewable {
public:
    float getWateredThreshold = 1;
    engine::Ref<engine::Transform> infoPoint;
    engine::Ref<engine::Outline> highlight;
    // The last stage's product spawner: it shows the saved products and answers which harvest
    // point a product sits on.
    engine::Ref<HatchableHelper> hatchableHelper;
    engine::Slot<> onInit;
    engine::Slot<> onGrow;

    void Init(Callback onGetWatered, std::function<bool()> checkCanBeWater,
              std::function<void(IHatchable*)> onHatch, std::function<bool()> checkLastStage,
              std::function<Plant::Info()> getInfo);

    // ICanBeWater
    void GetWater() override { GetWater(1); }
    void GetWater(float point) override;
    // IInteractable: looked at, never used.
    void Interact(InteractData*) override {}
    bool CanInteract(InteractData*) override { return false; }
    void Highlight(bool) override {}
    engine::GameObject* Context() override { return gameObject(); }
    // IViewable
    void View(bool viewing) override;

    bool CheckCanBeWater() const;
    bool IsWateringPassOpen() const { return _startGetWatered; }
    float GatheredPoints() const { return _getWateredPoint; }
    void ForwardCheckCanBeWater(const std::function<void(bool)>& answer);
    void ForwardCheckLastStage(const std::function<void(bool)>& answer);

    void HandleGrow() { onGrow.Invoke(); }
    void HandleHatch(IHatchable* product);
    // The same from the product spawner's event, which carries the product's object.
    void HandleHatchObject(engine::GameObject* product);
    void SetHatchables(const std::vector<int>& ids);
    // The harvest-point index of the product; -1 when nobody answers.
    int GetHatchableIndex(IHatchable* product) const;

    // The open pass completes in the first frame its points reach the threshold.
    void Update() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

private:
    void ClosePass();
    HatchableHelper* Helper() const;

    Callback _onGetWatered;
    std::function<bool()> _checkCanBeWater;
    std::function<void(IHatchable*)> _onHatch;
    std::function<bool()> _checkLastStage;
    std::function<Plant::Info()> _getInfo;
    bool _startGetWatered = false;
    float _getWateredPoint = 0;
};

}  // namespace game
