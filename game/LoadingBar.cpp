/*
 * Moves the bar's value with at most one tween at a time, killing the old one before each change.
 */
#include "game/LoadingBar.h"

#include "engine/tween/Tweens.h"

namespace game {

LoadingBar::~LoadingBar() {
    // The tween's callbacks capture this object, so they must not outlive it.
    _tween.Kill();
}

void LoadingBar::SetValue(float value) {
    _tween.Kill();
    _value = value;
}

void LoadingBar::Progress(float value, float speed) {
    _tween.Kill();
    // Written this way so that NaN is refused too.
    if (!(speed > 0)) return;
    _tween = engine::Tweens::To<float>([this] { return _value; },
                                       [this](const float& v) { _value = v; }, value, speed)
                 .SpeedBased()
                 .Easing(engine::Ease::Linear)
                 .Target(static_cast<const void*>(this));
}

}  // namespace game
