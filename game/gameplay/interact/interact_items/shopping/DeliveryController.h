// Food orders: 5 s after an order completes, a food package stands at the food delivery point.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace game {

class FoodPackage;
class QuestStepConfig;

class DeliveryController : public engine::Behaviour {
public:
    static constexpr float kFoodDeliveryTime = 5;

    engine::Ref<FoodPackage> foodPackagePrefab;
    engine::Ref<engine::Transform> foodDeliveryPoint;
    engine::AssetRef<QuestStepConfig> waitingDeliveryFoodStep;

    // Reached from the food order's wiring.
    void OnCompleteOrderFood();

    void Reflect(engine::Fields& f) override;

private:
    engine::Routine DeliverFood();
};

}  // namespace game
