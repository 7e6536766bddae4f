// Pulses an element between its size and a larger one, for ever.
#pragma once

#include "engine/core/Ref.h"
#include "game/ui/anim/UIAnimationBase.h"

namespace engine {
class Transform;
}

namespace game {

class UIAnimationScaleLoop : public UIAnimationBase {
public:
    engine::Ref<engine::Transform> tweenTarget;
    float maxScale = 1.1f;
    engine::Ease easeType = engine::Ease::OutQuad;

    void PlayAnim() override;
    // Also back to scale 1.
    void Kill() override;
    // Stops where it is.
    void OnDisable() override { tween.Kill(); }
    void Reflect(engine::Fields& f) override;

private:
    engine::Transform* Target() { return tweenTarget ? tweenTarget.get() : transform(); }
};

}  // namespace game
