// Basketball: the father waits at his spot in the garden with the ball bubble (25 s at most)
// until the player hands or throws him the basketball; he bounces it, throws it into the basket
// and goes on 1.5 s later.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Slot.h"
#include "game/gameplay/interact/InteractSoundBase.h"
#include "game/gameplay/interact/human/father/FatherInteractController.h"

namespace game {

class Basketball;

class FatherBasketballController : public FatherInteractController {
public:
    static constexpr float kWaitSeconds = 25;
    static constexpr float kBounceSeconds = 3;
    static constexpr float kReleaseSeconds = 0.4f;
    static constexpr float kJumpSeconds = 0.6f;
    static constexpr float kAfterThrowSeconds = 1.5f;

    // His throwing hand.
    engine::Ref<engine::Transform> basketballHold;
    engine::Ref<engine::GameObject> basketballBouncing;
    engine::Ref<engine::Transform> basketballBouncingPoint;
    engine::Ref<InteractSoundBase> thanksSound;
    engine::Ref<engine::Transform> bubblePoint;
    engine::Slot<> onFinishThrow;

    FatherAction ActionKind() const override { return FatherAction::Basketball; }
    NpcActionPoint* InteractPoint() override;
    void OnStartAction() override;
    void OnCancelAction() override;
    void OnDoneAction() override;

    // The ball came to him, handed or thrown.
    void StartPlayingBall(Basketball* ball);
    bool IsWaiting() const { return static_cast<bool>(_waitingBallCrt); }
    bool IsThrowing() const { return static_cast<bool>(_throwingCrt); }

    void Reflect(engine::Fields& f) override;

protected:
    void PerformInstant() override;

private:
    engine::Routine WaitingBall();
    engine::Routine Throwing();
    // Physics, collider and the ball's interactable collider back, out of his hands.
    void ResetBall();
    static engine::Transform* Basket();

    engine::RoutineHandle _waitingBallCrt;
    engine::RoutineHandle _throwingCrt;
    engine::Ref<Basketball> _basketball;
};

}  // namespace game
