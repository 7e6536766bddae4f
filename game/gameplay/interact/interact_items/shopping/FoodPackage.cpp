/*
 * Marks a quest step done when the package is picked up; storing it empties the carrier's record,
 * puts the package down and destroys its object.
 */
#include "game/gameplay/interact/interact_items/shopping/FoodPackage.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

void FoodPackage::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    if (pickUpFoodPackageStep) pickUpFoodPackageStep->Done();
}

void FoodPackage::StorageFood(InteractData* interactData) {
    if (interactData) interactData->SetCarryingItem(nullptr, false);
    // The base class puts the package down while its object still exists, so Destroy has to stay
    // last.
    Unpick();
    engine::Object::Destroy(gameObject());
}

void FoodPackage::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("pickUpFoodPackageStep", pickUpFoodPackageStep);
}

LUMORA_REGISTER_COMPONENT(game::FoodPackage);

}  // namespace game
