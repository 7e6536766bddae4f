/*
 * Runs one scale tween on the transform passed in, replacing the tweens it had. Unless a fixed
 * start is asked for, it carries on from the scale the target has at that moment.
 */
#include "game/gameplay/misc/TransformScaleHelper.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

void TransformScaleHelper::TweenScale(engine::Transform* target) {
    if (!target) return;
    engine::Tweens::KillTweensOf(static_cast<const engine::Object*>(target));
    // Set after the kill, so no old tween overwrites it, and before the new tween, which then
    // starts from it.
    if (tweenFromStart) target->SetLocalScale(tweenStart);
    engine::Tween t = engine::TransformTweens::Scale(target, tweenEnd, tweenDuration);
    if (useTweenCurve) t.Easing(tweenCurve);
}

void TransformScaleHelper::Reflect(engine::Fields& f) {
    f("tweenFromStart", tweenFromStart)("tweenStart", tweenStart)("tweenEnd", tweenEnd)(
        "tweenDuration", tweenDuration)("useTweenCurve", useTweenCurve)("tweenCurve", tweenCurve);
}

LUMORA_REGISTER_COMPONENT(game::TransformScaleHelper);
LUMORA_REGISTER_OPERATION(game::TransformScaleHelper, TweenScale);

}  // namespace game
