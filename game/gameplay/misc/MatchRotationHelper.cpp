/*
 * Each late update takes the target's yaw alone: a target at (20, 90, 5) gives (0, 90, 0). Without
 * a target the rotation stays untouched.
 */
#include "game/gameplay/misc/MatchRotationHelper.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void MatchRotationHelper::LateUpdate() {
    if (engine::Transform* t = target.get())
        transform()->SetEulerAngles({0, t->eulerAngles().y, 0});
}

void MatchRotationHelper::Reflect(engine::Fields& f) {
    f("target", target);
}

LUMORA_REGISTER_COMPONENT(game::MatchRotationHelper);

}  // namespace game
