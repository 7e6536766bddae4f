/*
 * Delivers ordered food with a routine. It waits out the delivery time, places the package, lets
 * the frame end and then marks the waiting step as done.
 */
#include "game/gameplay/interact/interact_items/shopping/DeliveryController.h"

#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/shopping/FoodPackage.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

void DeliveryController::OnCompleteOrderFood() {
    // Each call starts its own routine, so the caller does not wait for the delivery.
    StartRoutine(DeliverFood());
}

engine::Routine DeliveryController::DeliverFood() {
    co_await engine::WaitForSeconds{kFoodDeliveryTime};
    if (FoodPackage* prefab = foodPackagePrefab.get()) {
        engine::Transform* point = foodDeliveryPoint.get();
        // Without a delivery point the package appears at the world origin, unrotated.
        const engine::Vector3 position = point ? point->position() : engine::Vector3{0, 0, 0};
        const engine::Quaternion rotation =
            point ? point->rotation() : engine::QuaternionMath::identity();
        engine::Instantiate(prefab, position, rotation);
    }
    // The step is marked only after the frame in which the package was created has ended. It is
    // marked even when no prefab is set.
    co_await engine::EndOfFrame{};
    if (waitingDeliveryFoodStep) waitingDeliveryFoodStep->Done();
}

void DeliveryController::Reflect(engine::Fields& f) {
    f("foodPackagePrefab", foodPackagePrefab)("foodDeliveryPoint", foodDeliveryPoint)(
        "waitingDeliveryFoodStep", waitingDeliveryFoodStep);
}

LUMORA_REGISTER_COMPONENT(game::DeliveryController);
LUMORA_REGISTER_OPERATION(game::DeliveryController, OnCompleteOrderFood);

}  // namespace game
