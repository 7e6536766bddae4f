// On a seed bag: the plant it sows, and the event raised after each planting with it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"

namespace game {

class Plant;

class PlantingHelper : public engine::Behaviour {
public:
    engine::Ref<Plant> plantPrefab;
    engine::Slot<> onCompletePlanting;

    Plant* PlantPrefab() const { return plantPrefab.get(); }
    void CompletePlanting() { onCompletePlanting.Invoke(); }

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
