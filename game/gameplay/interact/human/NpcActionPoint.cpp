/*
 * Gives the place a character performs at and its facing on leaving, both read from live
 * transforms at each call.
 */
#include "game/gameplay/interact/human/NpcActionPoint.h"

#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

engine::Transform* NpcActionPoint::MainPoint() const {
    if (engine::Transform* point = mainPoint_.get()) return point;
    return transform();
}

engine::Quaternion NpcActionPoint::GetExitActionRot() const {
    engine::Vector3 euler = transform()->eulerAngles();
    // Turns this object's own heading, not MainPoint()'s: a yaw of 30 becomes 210, and x and z
    // stay.
    euler.y += 180.0f;
    return engine::QuaternionMath::Euler(euler);
}

void NpcActionPoint::Reflect(engine::Fields& f) {
    f("MainPoint", mainPoint_);
}

LUMORA_REGISTER_COMPONENT(NpcActionPoint);

}  // namespace game
