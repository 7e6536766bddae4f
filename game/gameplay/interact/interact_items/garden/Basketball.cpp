/*
 * Adds a bounce sound to the pickable item, gated by a flag that Throw raises and nothing here
 * lowers. Knocks before the first throw, such as the ball settling in the scene, are therefore
 * silent.
 */
#include "game/gameplay/interact/interact_items/garden/Basketball.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractSoundBase.h"
#include "game/gameplay/interact/InteractableCollider.h"

namespace game {

void Basketball::Throw(engine::Transform* forwardTrans) {
    // The base does the throwing; skipping it would leave only the sound flag.
    BasePickableItem::Throw(forwardTrans);
    _canSound = true;
}

void Basketball::OnCollisionEnter(const engine::Collision&) {
    if (_canSound && bounceSound) bounceSound->TryPlay();
}

void Basketball::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("carryType", carryType)("bounceSound", bounceSound)("InteractableCollider",
                                                          _interactableCollider);
}

LUMORA_REGISTER_COMPONENT(Basketball);

}  // namespace game
