// The billiard table's rack: sets every ball up when it starts, clicks when balls knock (at most
// once per cooldown), and racks them all again a second after the last coloured ball has fallen.
#pragma once

#include <limits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "game/utilities/LMSingletonDestroy.h"

namespace game {

class BilliardBall;

class BilliardController : public LMSingletonDestroy<BilliardController> {
public:
    // Real seconds from the last coloured ball's fall to the new rack.
    static constexpr float kResetDelay = 1;

    std::vector<engine::Ref<BilliardBall>> balls;
    float hitSoundCooldown = 0.1f;
    engine::AssetRef<engine::AudioClip> ballHit;
    // Raised when the player pushes a ball.
    engine::Slot<> onBallPushed;

    void Start() override;
    // The ball's player clicks, unless a click played within the cooldown.
    void TryPlayHitSound(BilliardBall* ball);
    // When every coloured ball has fallen, racks them all a second later (real time).
    void TryResetBalls();
    void ResetBalls();

    void Reflect(engine::Fields& f) override;

private:
    float _lastTimePlayHitSound = -std::numeric_limits<float>::infinity();
};

}  // namespace game
