/*
 * Kicks what the trigger touches: the touched collider's GetKickedHandler names the kickable,
 * IsFastEnough checks the kicker's speed, and the kickable receives this trigger's position and
 * strength.
 */
#include "game/gameplay/interact/interact_items/garden/KickTrigger.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/interact/interact_items/garden/GetKickedHandler.h"

namespace game {

bool KickTrigger::IsFastEnough() const {
    const engine::Vector3 velocity =
        getTriggerVelocityDelegate ? getTriggerVelocityDelegate() : engine::Vector3(0, 0, 0);
    // Height is left out, so falling or jumping adds nothing. Both sides are squared to spare a
    // root: velocity (3, 9, 4) gives 25, which just meets a threshold of 5.
    const float levelSpeedSq = velocity.x * velocity.x + velocity.z * velocity.z;
    return levelSpeedSq >= triggerSpeedThreshold * triggerSpeedThreshold;
}

void KickTrigger::OnTriggerEnter(engine::Collider& other) {
    auto* handler = other.GetComponent<GetKickedHandler>();
    IKickable* kickable = handler ? handler->Kickable() : nullptr;
    if (!kickable || !IsFastEnough()) return;
    kickable->GetKickedFrom(transform()->position(), strength);
}

void KickTrigger::Reflect(engine::Fields& f) {
    f("strength", strength)("triggerSpeedThreshold", triggerSpeedThreshold);
}

LUMORA_REGISTER_COMPONENT(KickTrigger);

}  // namespace game
