/*
 * Finds the interactable behind a collider once, in Awake, and keeps it for later lookups.
 */
#include "game/gameplay/interact/InteractableCollider.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void InteractableCollider::Awake() {
    // A parent authored or set before Awake is kept.
    if (!_parentInteractable)
        _parentInteractable = gameObject()->GetComponentInParent<IInteractable>(true);
}

void InteractableCollider::Reflect(engine::Fields& f) {
    f("ParentInteractable", _parentInteractable);
}

LUMORA_REGISTER_COMPONENT(InteractableCollider);

}  // namespace game
