/*
 * Registers the tube as a component and reflects its one field, the load parent.
 */
#include "game/gameplay/interact/interact_items/baby/Toothpaste.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void Toothpaste::Reflect(engine::Fields& f) {
    f("loadParent", loadParent);
}

LUMORA_REGISTER_COMPONENT(Toothpaste);

}  // namespace game
