// A finished dish from the stove for one eater: carried to the father or the sister, or eaten by
// the player herself.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"
#include "game/gameplay/interact/interact_items/kitchen/DishConfig.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

class CookedDish : public BasePickableItem,
                   public IDishContainer,
                   public IMicrowaveCookable,
                   public IEatable {
public:
    static constexpr float kServedDestroyDelay = 0.2f;

    // Optional.
    engine::AssetRef<QuestStepConfig> serveDishStep;
    // Optional.
    engine::AssetRef<QuestStepConfig> eatStepConfig;
    engine::AssetRef<DishConfig> dish;
    game::CarryType carryType = game::CarryType::TwoHandHold;
    engine::AssetRef<QuestStepConfig> pickCookedDishStep;
    DishServeTarget target = DishServeTarget::Table;
    std::vector<engine::AssetRef<QuestStepConfig>> stepsResetWhenEat;
    bool enableEatable = false;
    engine::Ref<engine::GameObject> eatablePrefab;
    engine::Vector3 eatableOffset{0, 0, 0};
    // Euler degrees.
    engine::Vector3 eatableRotation{0, 0, 0};
    EatStyle eatableStyle = EatStyle::Right;

    // IPickable
    game::CarryType CarryType() override { return carryType; }
    bool IsCanThrow() override { return true; }
    void Pick(engine::Transform* parent) override;
    void Unpick() override;
    engine::Event<>* PickedEvent() override { return BasePickableItem::PickedEvent(); }

    // IDishContainer: never served onto the table.
    bool CanServe() override { return false; }
    DishConfig* ServedDish() override { return dish.get(); }
    void SetServedDish(DishConfig*) override {}
    void OnServed(InteractData* interactData) override;
    DishServeTarget Target() override { return target; }

    // IEatable
    bool CanEat() override { return enableEatable && eatablePrefab; }
    // The carried dish is destroyed at once; the meal goes on with a pooled copy of the eatable,
    // and its completion touches neither the dish nor a copy destroyed meanwhile.
    void Eat(InteractData* interactData, Callback onComplete = {}) override;
    game::EatType EatType() override { return game::EatType::Eat; }
    bool IsItemForEating() override { return enableEatable; }

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
