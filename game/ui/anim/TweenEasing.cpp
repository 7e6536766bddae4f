/*
 * Finishes tweens for the UI animations: a caller builds one, with ScaleAxis or an engine helper,
 * then passes it to ApplyEasing for its easing and clock.
 */
#include "game/ui/anim/TweenEasing.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void ApplyEasing(engine::Tween& tween, EasingType type, const engine::AnimationCurve& curve,
                 bool unscaled) {
    if (type == EasingType::Custom) {
        tween.Easing(curve);
    } else if (engine::Easing::IsValid(static_cast<int>(type))) {
        tween.Easing(type);
    }
    tween.Unscaled(unscaled);
}

engine::Tween ScaleAxis(engine::Transform* target, int axis, float end, float duration) {
    return engine::Tweens::To([target, axis] { return target->localScale()[axis]; },
                              [target, axis](const float& v) {
                                  // Reads the scale afresh at each step and replaces one
                                  // component, so an x and a y tween can run together on one
                                  // target without undoing each other.
                                  engine::Vector3 s = target->localScale();
                                  s[axis] = v;
                                  target->SetLocalScale(s);
                              },
                              end, duration)
        .Target(target);
}

engine::AnimationCurve DefaultEaseCurve() {
    return engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
}

}  // namespace game
