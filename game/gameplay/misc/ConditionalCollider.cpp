/*
 * Gives authored events a switch for one collider, looked up in Awake when none was set.
 */
#include "game/gameplay/misc/ConditionalCollider.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace game {

void ConditionalCollider::Awake() {
    if (!col) col = GetComponent<engine::Collider>();
}

void ConditionalCollider::SetColliderActive(bool active) {
    // Without a collider the call does nothing, so a slot may stay bound on an object that has
    // none.
    if (engine::Collider* c = col.get()) c->SetEnabled(active);
}

void ConditionalCollider::Reflect(engine::Fields& f) {
    f("col", col);
}

LUMORA_REGISTER_COMPONENT(game::ConditionalCollider);
LUMORA_REGISTER_OPERATION(game::ConditionalCollider, SetColliderActive);

}  // namespace game
