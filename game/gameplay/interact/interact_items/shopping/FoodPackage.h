// A delivered food order: carried in both hands to the fridge, which stores it away.
#pragma once

#include "engine/core/Asset.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class QuestStepConfig;

class FoodPackage : public BasePickableItem, public IFoodContainer, public IMicrowaveCookable {
public:
    engine::AssetRef<QuestStepConfig> pickUpFoodPackageStep;

    game::CarryType CarryType() override { return game::CarryType::TwoHand; }
    bool IsCanThrow() override { return true; }
    void Pick(engine::Transform* parent) override;
    // The hands emptied, the package put down and destroyed.
    void StorageFood(InteractData* interactData) override;
    engine::Event<>* PickedEvent() override { return BasePickableItem::PickedEvent(); }

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
