// Slides an element's anchored position to a target: a fixed end, or the start plus an offset.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "game/ui/anim/UIAnimationBase.h"

namespace engine {
class RectTransform;
}

namespace game {

class UIAnimationMoveTo : public UIAnimationBase {
public:
    engine::Ref<engine::RectTransform> rectTrans;
    engine::Vector2 startAnchorPos{0, 0};
    bool needMoveFromStart = false;
    bool endPosWithOffset = false;
    engine::Vector2 offsetToEnd{0, 0};
    engine::Vector2 endAnchorPos{0, 0};
    EasingType animEaseType = EasingType::OutQuad;
    engine::AnimationCurve animCurve = DefaultEaseCurve();

    // Also jumps to the start.
    void Prepare() override;
    void PlayAnim() override;
    // Jumps to the target.
    void PlayInstant() override;
    void SetToStartPos();
    engine::Vector2 GetTargetPos() const;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
