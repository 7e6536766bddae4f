/*
 * Links the balls through their fall callbacks: each fall makes the controller look over the whole
 * rack, and a complete set of fallen balls schedules the next one. Knocks from different balls
 * share one cooldown here, so two balls reporting the same knock give one click.
 */
#include "game/gameplay/interact/interact_items/billiard/BilliardController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/interact/interact_items/billiard/BilliardBall.h"
#include "game/gameplay/misc/Sfx3D.h"

namespace game {

void BilliardController::Start() {
    engine::Ref<BilliardController> self(this);
    for (const engine::Ref<BilliardBall>& ball : balls) {
        if (!ball) continue;
        // The ball keeps this callback, so it holds a checked reference in case the controller
        // goes first.
        ball->Init([self] {
            if (self) self->TryResetBalls();
        });
    }
}

void BilliardController::TryPlayHitSound(BilliardBall* ball) {
    if (!ball) return;
    const float now = engine::Time::time();
    // With a cooldown of 0.1, a click at 2.00 silences a knock at 2.05 and lets one at 2.12
    // through. The initial minus infinity lets the first knock pass.
    if (now - _lastTimePlayHitSound < hitSoundCooldown) return;
    if (ball->Sfx && ballHit) ball->Sfx->Play(ballHit.get());
    _lastTimePlayHitSound = now;
}

void BilliardController::TryResetBalls() {
    const bool allFallen = std::all_of(balls.begin(), balls.end(), [](const auto& ball) {
        // Empty entries and the cue ball must not hold up the new rack.
        return !ball || ball->IsCueBall || ball->IsFallen;
    });
    if (!allFallen) return;
    engine::Tweens::DelayedCall(kResetDelay, [self = engine::Ref<BilliardController>(this)] {
        if (self) self->ResetBalls();
    }).Unscaled();
}

void BilliardController::ResetBalls() {
    for (const engine::Ref<BilliardBall>& ball : balls)
        if (ball) ball->ResetPosition();
}

void BilliardController::Reflect(engine::Fields& f) {
    f("balls", balls)("hitSoundCooldown", hitSoundCooldown)("ballHit", ballHit)("onBallPushed",
                                                                                onBallPushed);
}

LUMORA_REGISTER_COMPONENT(BilliardController);
LUMORA_REGISTER_OPERATION(BilliardController, ResetBalls);

}  // namespace game
