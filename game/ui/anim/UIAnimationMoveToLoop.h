// Bobs an element between two local positions, for ever.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "game/ui/anim/UIAnimationBase.h"

namespace engine {
class Transform;
}

namespace game {

class UIAnimationMoveToLoop : public UIAnimationBase {
public:
    engine::Ref<engine::Transform> tweenTarget;
    engine::Vector3 targetLocalPos{0, 0, 0};
    engine::Vector3 initLocalPos{0, 0, 0};
    engine::Ease easeType = engine::Ease::OutQuad;

    void PlayAnim() override;
    // Also back to the first position.
    void Kill() override;
    void OnDisable() override { Kill(); }
    void Reflect(engine::Fields& f) override;

private:
    engine::Transform* Target() { return tweenTarget ? tweenTarget.get() : transform(); }
};

}  // namespace game
