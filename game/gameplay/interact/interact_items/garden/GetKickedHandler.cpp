/*
 * Settles which IKickable a collider answers for, once in Awake, so KickTrigger can read it on
 * contact without searching the hierarchy.
 */
#include "game/gameplay/interact/interact_items/garden/GetKickedHandler.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void GetKickedHandler::Awake() {
    if (!_kickable) _kickable = gameObject()->GetComponentInParent<IKickable>(true);
}

void GetKickedHandler::Reflect(engine::Fields& f) {
    f("Kickable", _kickable);
}

LUMORA_REGISTER_COMPONENT(GetKickedHandler);

}  // namespace game
