// The swimmer's head: it dips under on entering the water and, floating still, bobs gently,
// always settling back to its rest position.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "game/gameplay/interact/InteractSoundBase.h"

namespace engine {
class Rigidbody;
}

namespace game {

class PoolHeadBobSystem : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> rgBody;
    float amountY = 0.002f;
    float amountX = 0.002f;
    float frequency = 10;
    float smooth = 10;
    float enterPoolTime = 1.5f;
    engine::AnimationCurve poolEnterHeadBobCurve;
    engine::Ref<InteractSoundBase> waterPoolSound;
    engine::Ref<InteractSoundBase> jumpInPoolSound;

    bool IsDipping() const { return _dipTime >= 0; }
    bool IsUpdating() const { return _isUpdating; }

    void EnterPool();
    void ExitPool();
    void ToggleUpdating(bool updating) { _isUpdating = updating; }

    void Start() override;
    void LateUpdate() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Vector3 _startPos{0, 0, 0};
    engine::Vector3 _dipFrom{0, 0, 0};
    float _dipTime = -1;  // seconds into the dip; negative when none runs
    bool _isUpdating = false;
};

}  // namespace game
