/*
 * Turns the object first, then works out the position from the contact, the handle and the offset,
 * and sets it in one go. Without a handle the object's own origin meets the contact.
 */
#include "game/gameplay/misc/PushObjectTransformHelper.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void PushObjectTransformHelper::MatchContact(const engine::Vector3& contact,
                                             const engine::Vector3& forward) {
    engine::Transform* self = transform();
    // A zero vector gives no direction to look in, so the current rotation is kept.
    if (engine::VectorMath::SqrMagnitude(forward) > 0)
        self->SetRotation(engine::QuaternionMath::LookRotation(forward));
    const engine::Vector3 shift = self->forward() * offset.y + self->right() * offset.x;
    engine::Vector3 position = self->position();
    if (engine::Transform* handle = handlePoint.get()) {
        // Read after the turn, which moves a handle parented to the object. With the object at z
        // 5, its handle at z 6 and the contact at z 3, this is -1 and the object goes to z 2.
        const engine::Vector3 fromHandle = position - handle->position();
        position.x = contact.x + fromHandle.x;
        position.z = contact.z + fromHandle.z;
    } else {
        position.x = contact.x;
        position.z = contact.z;
    }
    position.x += shift.x;
    position.z += shift.z;
    // Measured from the contact: the shifts alone would sink the object to the world's floor.
    position.y = contact.y + shift.y;
    self->SetPosition(position);
}

void PushObjectTransformHelper::Reflect(engine::Fields& f) {
    f("handlePoint", handlePoint)("offset", offset);
}

LUMORA_REGISTER_COMPONENT(game::PushObjectTransformHelper);

}  // namespace game
