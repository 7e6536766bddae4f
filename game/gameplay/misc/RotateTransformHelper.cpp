/*
 * Starts an endless rotation tween on the transform passed in, or ends it and puts the local
 * rotation back to identity. Both operations first kill the target's running tweens, so a repeated
 * call replaces the loop instead of stacking a second one.
 */
#include "game/gameplay/misc/RotateTransformHelper.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

void RotateTransformHelper::RotateLoop(engine::Transform* target) {
    if (!target) return;
    engine::Tweens::KillTweensOf(static_cast<const engine::Object*>(target));
    // The defaults, {0, 360, 0} over 1 second, give one full turn about y each second.
    engine::TransformTweens::LocalRotate(target, loopAngles, loopDuration, engine::RotateMode::Full)
        .Easing(loopCurve)
        .Loops(-1, engine::LoopType::Restart)
        .LinkTo(gameObject(), engine::LinkBehaviour::KillOnDisable);
}

void RotateTransformHelper::ResetRotation(engine::Transform* target) {
    if (!target) return;
    // A loop left running would overwrite the identity rotation on its next update.
    engine::Tweens::KillTweensOf(static_cast<const engine::Object*>(target));
    target->SetLocalRotation(engine::QuaternionMath::identity());
}

void RotateTransformHelper::Reflect(engine::Fields& f) {
    f("loopAngles", loopAngles)("loopDuration", loopDuration)("loopCurve", loopCurve);
}

LUMORA_REGISTER_COMPONENT(game::RotateTransformHelper);
LUMORA_REGISTER_OPERATION(game::RotateTransformHelper, RotateLoop);
LUMORA_REGISTER_OPERATION(game::RotateTransformHelper, ResetRotation);

}  // namespace game
