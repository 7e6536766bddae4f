// The product spawner of a last-stage model: one pooled product under each harvest point. It
// passes a pulled product on (onPick, the product's object) and hands a taken one to the model
// (onHatch) before returning it to the pool.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class HarvestPoint;

class HatchableHelper : public engine::Behaviour {
public:
    std::vector<engine::Ref<HarvestPoint>> samplePoints;
    engine::Slot<engine::GameObject*> onPick;
    engine::Slot<engine::GameObject*> onHatch;

    void SpawnHatchable(HarvestPoint* point);
    // Every harvest point: wired to the model's grow event.
    void SpawnAll();
    // The saved harvest-point indices; others are left empty.
    void SpawnHatchables(const std::vector<int>& indices);
    // The first point whose child is the product; -1 when none.
    int GetHatchableIndex(IHatchable* product) const;

    void HandlePick(IHatchable* product);
    void HandleHatch(IHatchable* product);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
