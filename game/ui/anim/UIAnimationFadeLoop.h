// Fades a canvas group to an alpha and back, for ever.
#pragma once

#include "engine/core/Ref.h"
#include "game/ui/anim/UIAnimationBase.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class UIAnimationFadeLoop : public UIAnimationBase {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float startAlpha = 0;
    float endAlpha = 1;
    engine::Ease easeType = engine::Ease::OutQuad;

    void PlayAnim() override;
    // Also back to the start alpha.
    void Kill() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
