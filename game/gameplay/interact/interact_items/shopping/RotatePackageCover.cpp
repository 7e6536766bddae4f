/*
 * Turns one cover flap to its open or closed angles, at once or as a swing over tweenDuration
 * seconds. GetOpened and GetClosed pick only the angles; Turn does the rest, so both share the
 * same cancelling and timing.
 */
#include "game/gameplay/interact/interact_items/shopping/RotatePackageCover.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

void RotatePackageCover::GetOpened(bool instant) {
    Turn(openEuler, instant);
}

void RotatePackageCover::GetClosed(bool instant) {
    Turn(closeEuler, instant);
}

void RotatePackageCover::Turn(const engine::Vector3& euler, bool instant) {
    // A swing still running would go on writing its own angles over the new ones, so it ends
    // before either branch.
    engine::Tweens::KillTweensOf(transform());
    if (instant) {
        transform()->SetEulerAngles(euler);
        return;
    }
    engine::TransformTweens::LocalRotate(transform(), euler, tweenDuration,
                                         engine::RotateMode::Full)
        .LinkTo(gameObject(), engine::LinkBehaviour::KillOnDisable);
}

void RotatePackageCover::Reflect(engine::Fields& f) {
    f("closeEuler", closeEuler)("openEuler", openEuler)("tweenDuration", tweenDuration);
}

LUMORA_REGISTER_COMPONENT(game::RotatePackageCover);
LUMORA_REGISTER_OPERATION(game::RotatePackageCover, GetOpened);
LUMORA_REGISTER_OPERATION(game::RotatePackageCover, GetClosed);

}  // namespace game
