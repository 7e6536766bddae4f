// Fades a canvas group from a start to an end alpha.
#pragma once

#include "engine/core/Ref.h"
#include "game/ui/anim/UIAnimationBase.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class UIAnimationFadeAlpha : public UIAnimationBase {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float startAlpha = 0;
    float endAlpha = 1;
    EasingType animEaseType = EasingType::OutQuad;
    engine::AnimationCurve animCurve = DefaultEaseCurve();

    void PlayAnim() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
