/*
 * Registers the carryable item type, which stores the same fields as its base.
 */
#include "game/config/interactable_items/PickableItemConfig.h"

#include "engine/core/TypeRegistry.h"

namespace game {

// The two events are left out, so subscriptions are not part of the stored data.
void PickableItemConfig::Reflect(engine::Fields& f) {
    InteractableItemConfig::Reflect(f);
}

LUMORA_REGISTER_ASSET(PickableItemConfig);

}  // namespace game
