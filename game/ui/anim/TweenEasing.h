// What the UI's authored tweens share: an easing chosen by number or an authored curve, and a
// scale tween along one axis (for the separate-axis pops).
#pragma once

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace game {

// The standard easings by the engine's numbers; Custom takes the matching authored curve.
using EasingType = engine::Ease;

// The tween eases by `type`, or by `curve` when the type is Custom; a number outside the
// easings keeps the tween's own. `unscaled` picks the clock.
void ApplyEasing(engine::Tween& tween, EasingType type, const engine::AnimationCurve& curve,
                 bool unscaled);

// The local scale's x (axis 0) or y (axis 1) to `end`.
engine::Tween ScaleAxis(engine::Transform* target, int axis, float end, float duration);

// An ease-in-out curve from (0, 0) to (1, 1), the authored curves' default.
engine::AnimationCurve DefaultEaseCurve();

}  // namespace game
