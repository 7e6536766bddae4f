/*
 * Helpers for a family breakfast that tolerate gaps: when the house, table, prop or carried
 * container is absent, they do nothing or return null.
 */
#include "game/gameplay/interact/human/FamilyMealSupport.h"

#include "game/gameplay/house/HouseManager.h"
#include "game/gameplay/interact/InteractData.h"

namespace game::family_meal {

namespace {

// Looked up on each call, not cached, so a changed house or table is picked up.
EatingTable* Table() {
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    return house ? house->EatingTable_.get() : nullptr;
}

}  // namespace

void SetUpDish(CharacterId who, DishConfig* dish) {
    if (EatingTable* table = Table()) table->SetUpDishForCharacter(who, dish);
}

void ClearDish(CharacterId who) {
    if (EatingTable* table = Table()) table->ClearDishForCharacter(who);
}

void ShowProp(const engine::Ref<engine::GameObject>& prop, bool shown) {
    if (engine::GameObject* go = prop.get()) go->SetActive(shown);
}

IDishContainer* ServedContainer(InteractData* data, DishServeTarget target) {
    if (!data) return nullptr;
    // The cast gives null for empty hands and for other items alike, so one test covers both.
    auto* container = dynamic_cast<IDishContainer*>(data->CarryingItem());
    if (!container || container->Target() != target) return nullptr;
    return container;
}

}  // namespace game::family_meal
