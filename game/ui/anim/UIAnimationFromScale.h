// Pops an element in: from a start scale to an end scale, optionally easing x and y apart.
#pragma once

#include "engine/core/Ref.h"
#include "game/ui/anim/UIAnimationBase.h"

namespace engine {
class Transform;
}

namespace game {

class UIAnimationFromScale : public UIAnimationBase {
public:
    engine::Ref<engine::Transform> tweenTarget;
    float initScale = 0;
    float endScale = 1;
    bool separateAxisAnim = false;
    EasingType easeType = EasingType::OutQuad;
    engine::AnimationCurve animCurve = DefaultEaseCurve();
    EasingType animXEaseType = EasingType::OutQuad;
    EasingType animYEaseType = EasingType::OutQuad;
    engine::AnimationCurve animXAxisCurve = DefaultEaseCurve();
    engine::AnimationCurve animYAxisCurve = DefaultEaseCurve();

    void PlayAnim() override;
    // Also back to scale 1.
    void Kill() override;
    void SetToInitScale();
    void Reflect(engine::Fields& f) override;

private:
    engine::Transform* Target();
};

}  // namespace game
