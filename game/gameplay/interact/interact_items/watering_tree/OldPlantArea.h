// The tree-watering quest's area: the trees to water while its quest runs. Its handlers are
// bound to the quest's events by authored wiring; it keeps no saved state.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/utilities/LMSingletonDestroy.h"

namespace game::old {

class PlantArea : public LMSingletonDestroy<PlantArea> {
public:
    // The area of the scene, once one has awoken; never makes one.
    static PlantArea* IfAny() { return HasInstance() ? Instance() : nullptr; }

    // Trees (anything that takes water) as their scene objects.
    std::vector<engine::Ref<engine::GameObject>> plants;
    engine::AssetRef<QuestStepConfig> getWaterStep;

    void HandleQuestWateringStart();
    void HandleQuestWateringStepWaterStart();
    void HandleQuestWateringStepWaterReset();
    void HandleQuestWateringComplete() {}
    void HandlePlantGetWater(ICanBeWater* target);
    int TargetCount() const { return static_cast<int>(_targetPlants.size()); }

    void Reflect(engine::Fields& f) override;

private:
    std::vector<ICanBeWater*> _targetPlants;  // a set: each at most once
};

}  // namespace game::old
