// One slot of a garden bed: dug with a carried digging tool, then sown with a carried seed bag;
// the plant grows in it until its last product is taken and the slot is empty again.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/rendering/Outline.h"
#include "game/data/PlantData.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class DigHoleHelper;
class Plant;

class PlantSlot : public engine::Behaviour, public IInteractable {
public:
    using PlantCallback = std::function<void(PlantSlot*, Plant*, engine::DateTime)>;
    using GrowMaxCallback = std::function<void(PlantSlot*, const std::vector<PlantHatchableData>&)>;
    using HatchCallback = std::function<void(PlantSlot*, int)>;
    using WateredCallback = std::function<PlantData*(PlantSlot*, float)>;

    engine::Ref<engine::Transform> diggingRoot;
    engine::Ref<engine::Transform> plantingRoot;
    engine::Ref<engine::Outline> highlight;
    // The hole spawner: the dig moment makes a hole at the digging point through it.
    engine::Ref<DigHoleHelper> digHole;
    // The digging point, at the dig moment.
    engine::Slot<engine::Transform*> onDig;
    engine::Slot<engine::GameObject*> onFillHole;

    bool IsDigged() const { return static_cast<bool>(_diggedHole); }
    bool IsPlanted() const { return static_cast<bool>(_plant); }
    bool IsInteracting() const { return _isInteracting; }
    game::Plant* PlantInSlot() const { return _plant.get(); }

    // IInteractable
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    // The hole spawner's events.
    void HandleDig(engine::GameObject* hole);
    void HandleDiggedEnd();
    // The dig moment: a hole at the digging point.
    void DigNow();

    void Plant(game::Plant* prefab);
    void Plant(game::Plant* prefab, engine::DateTime utc);
    // The restore path: the saved record's time, products and watering; the bed is not told.
    void SetPlant(game::Plant* prefab, const PlantData& record);

    void ForwardCheckShowCanDig(const std::function<void(bool)>& answer);

    void RegisterOnPlant(PlantCallback cb) { _onPlant = std::move(cb); }
    void RegisterOnGrowMax(GrowMaxCallback cb) { _onGrowMax = std::move(cb); }
    void RegisterOnHatch(HatchCallback cb) { _onHatch = std::move(cb); }
    void RegisterOnGetWatered(WateredCallback cb) { _onGetWatered = std::move(cb); }

    void Reflect(engine::Fields& f) override;

private:
    game::Plant* Spawn(game::Plant* prefab, engine::DateTime utc);
    void CompleteHatch();

    bool _isInteracting = false;
    engine::Ref<engine::GameObject> _diggedHole;
    engine::Ref<game::Plant> _plant;
    PlantCallback _onPlant;
    GrowMaxCallback _onGrowMax;
    HatchCallback _onHatch;
    WateredCallback _onGetWatered;
};

}  // namespace game
