/*
 * Looks for a door on the entering collider or its parents and opens it, passing the volume's
 * position as the opener's; a door already open ignores the call.
 */
#include "game/gameplay/interact/interact_items/door/OpenDoorOnTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/interact/interact_items/door/BaseDoor.h"

namespace game {

void OpenDoorOnTrigger::OnTriggerEnter(engine::Collider& other) {
    if (BaseDoor* door = other.GetComponentInParent<BaseDoor>())
        door->Open(transform()->position());
}

void OpenDoorOnTrigger::Reflect(engine::Fields&) {}

LUMORA_REGISTER_COMPONENT(OpenDoorOnTrigger);

}  // namespace game
