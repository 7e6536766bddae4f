// A snack or a drink the player carries and has in hand: picking it and eating it are quest
// steps, and it stays in the hand once eaten.
#pragma once

#include "engine/core/Asset.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

class Food : public BasePickableItem, public IEatable, public IMicrowaveCookable {
public:
    engine::AssetRef<QuestStepConfig> pickFoodConfig;
    engine::AssetRef<QuestStepConfig> eatFoodConfig;
    game::EatType eatType = game::EatType::Eat;

    // IPickable
    bool IsCanThrow() override { return true; }
    void Pick(engine::Transform* parent) override;
    void Unpick() override;
    // Shared by IPickable and IMicrowaveCookable.
    engine::Event<>* PickedEvent() override { return BasePickableItem::PickedEvent(); }

    // IEatable
    bool CanEat() override { return true; }
    void Eat(InteractData* interactData, Callback onComplete = {}) override;
    game::EatType EatType() override { return eatType; }
    bool IsItemForEating() override { return false; }

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
