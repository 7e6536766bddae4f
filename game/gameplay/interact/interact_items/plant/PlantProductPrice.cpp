/*
 * Looks up the kind's prefab and checks that it carries a Plant before asking the group to price
 * it.
 */
#include "game/gameplay/interact/interact_items/plant/PlantProductPrice.h"

#include <string>

#include "engine/base/Log.h"
#include "game/ConfigManager.h"
#include "game/config/plants/PlantConfigGroup.h"
#include "game/gameplay/interact/interact_items/plant/Plant.h"

namespace game {

int ProductPrice(PlantType type, float sizeModifier) {
    const PlantConfigGroup* group =
        ConfigManager::HasInstance() ? ConfigManager::Instance()->PlantGroup() : nullptr;
    engine::GameObject* prefab = nullptr;
    // The chain stops at the first failure, so prefab is read only after a successful lookup. A
    // missing config manager ends in the same warning and 0.
    if (!group || !group->TryGetPlantPrefab(type, prefab) || !prefab->GetComponent<Plant>()) {
        engine::Log::Warning("No plant template for product type " +
                             std::string(engine::NameOf(type)) + ": it sells for 0");
        return 0;
    }
    return group->GetProductPrice<Plant>(type, sizeModifier);
}

}  // namespace game
