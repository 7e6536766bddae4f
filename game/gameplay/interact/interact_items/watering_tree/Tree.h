// A tree of the tree-watering quest: watered, it reports to the quest's area, which ticks it
// off once; it shows a quest marker until then.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class IndicatorTarget;

class Tree : public engine::Behaviour, public ICanBeWater, public IIndicatable {
public:
    engine::Ref<engine::Outline> highlight;
    engine::AssetRef<QuestStepConfig> getWaterStep;
    engine::Ref<IndicatorTarget> indicator;

    void GetWater() override;
    void GetWater(float point) override;
    void Interact(InteractData*) override {}
    // Only with the water sprayer in hand.
    bool CanInteract(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }
    void ShowIndicator() override;
    void HideIndicator() override;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
