// The garden's water sprayer: carrying it is the quest's pick step; its water source is on only
// while it is in the hand, so one left on the lawn waters nothing.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class WaterSprayer : public BasePickableItem {
public:
    engine::AssetRef<QuestStepConfig> pickWaterSprayerStep;
    // The spout's water source (a scanner that waters what it meets).
    engine::Ref<engine::GameObject> waterSource;

    game::CarryType CarryType() override { return game::CarryType::RightHandTight; }
    bool IsCanThrow() override { return true; }
    void Pick(engine::Transform* parent) override;
    void Unpick() override;

    void Start() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
