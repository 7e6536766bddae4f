// Easing curves: map the time spent in a tween to the fraction of the way it has travelled.
#pragma once

#include "engine/base/EnumNames.h"

namespace engine {

class AnimationCurve;

// The values are stable: authored content stores them as integers and game enums cast to them.
enum class Ease : int {
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
    Custom,  // an authored AnimationCurve over 0..1
};
LUMORA_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
            InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo,
            OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic,
            InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce, Flash, InFlash, OutFlash,
            InOutFlash, Custom)

struct Easing {
    // Back's default overshoot; also the default amplitude of the elastic curves.
    static constexpr float kDefaultOvershoot = 1.70158f;

    // Fraction travelled after `time` of `duration` seconds: 0 at the start, 1 at the end (Back
    // and Elastic leave 0..1 on the way). Time is clamped to 0..duration; a duration of 0 or less
    // is already at the end.
    //
    // `overshootOrAmplitude`: Back's overshoot; Elastic's amplitude; the Flash family's number of
    // swings (an odd count ends at 1, an even one back at 0).
    // `period`: Elastic's period in seconds (0 picks 0.3 x duration, 0.45 x for InOutElastic);
    // the Flash family's power, -1..1: 0 swings fully every time, a positive power makes the
    // swings die down toward the end value, a negative one makes them grow out of it.
    //
    // `Custom` has no curve here and falls back to Linear; use the curve overload.
    static float Evaluate(Ease ease, float time, float duration,
                          float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);

    // The curve read at time / duration (the curve is authored over 0..1).
    static float Evaluate(const AnimationCurve& curve, float time, float duration);

    // Whether the value names a curve of the enum (authored data may hold anything).
    static bool IsValid(int value) {
        return value >= static_cast<int>(Ease::Linear) && value <= static_cast<int>(Ease::Custom);
    }
};

}  // namespace engine
