/*
 * Ties an item's id and icon to their stored keys; PickableItemConfig reuses this Reflect for its
 * own fields.
 */
#include "game/config/interactable_items/InteractableItemConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"

namespace game {

void InteractableItemConfig::Reflect(engine::Fields& f) {
    f("itemId", itemId)("Icon", _icon);
}

LUMORA_REGISTER_ASSET(InteractableItemConfig);

}  // namespace game
