/*
 * Adds an authored carry type to the base item and registers it as a component.
 */
#include "game/gameplay/interact/interact_items/BasicPickableItem.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void BasicPickableItem::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("carryType", carryType);
}

LUMORA_REGISTER_COMPONENT(BasicPickableItem);

}  // namespace game
