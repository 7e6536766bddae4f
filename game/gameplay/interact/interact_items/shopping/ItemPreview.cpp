/*
 * Registers the preview marker, a component with no behaviour of its own.
 */
#include "game/gameplay/interact/interact_items/shopping/ItemPreview.h"

#include "engine/core/TypeRegistry.h"

namespace game {

LUMORA_REGISTER_COMPONENT(game::ItemPreview);

}  // namespace game
