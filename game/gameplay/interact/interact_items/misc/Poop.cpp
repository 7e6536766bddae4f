/*
 * Ends the item by destroying its whole game object, this component with it.
 */
#include "game/gameplay/interact/interact_items/misc/Poop.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void Poop::GetRemoved() {
    engine::Object::Destroy(gameObject());
}

LUMORA_REGISTER_COMPONENT(Poop);

}  // namespace game
