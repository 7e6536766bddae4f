/*
 * Plays the father's basketball turn as two timed routines, one after the other. PerformInstant
 * starts the wait; a ball passed to StartPlayingBall ends it and starts the throw, and either
 * routine, when it runs out, finishes through OnDoneAction. The routine handles double as state,
 * since IsWaiting and IsThrowing read them, so each is cleared when its routine ends. The ball is
 * held from the catch until ResetBall, which a cancelled throw also calls.
 */
#include "game/gameplay/interact/human/father/FatherBasketballController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/gameplay/interact/InteractableCollider.h"
#include "game/gameplay/interact/interact_items/garden/Basketball.h"
#include "game/utilities/Yielders.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& prop, bool shown) {
    if (engine::GameObject* go = prop.get()) go->SetActive(shown);
}

}  // namespace

void FatherBasketballController::Reflect(engine::Fields& f) {
    FatherInteractController::Reflect(f);
    f("basketballHold", basketballHold)("basketballBouncing", basketballBouncing);
    f("basketballBouncingPoint", basketballBouncingPoint)("thanksSound", thanksSound);
    f("bubblePoint", bubblePoint)("onFinishThrow", onFinishThrow);
}

NpcActionPoint* FatherBasketballController::InteractPoint() {
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    return house ? house->FatherBasketballPoint.get() : nullptr;
}

engine::Transform* FatherBasketballController::Basket() {
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    return house ? house->BasketballBasket.get() : nullptr;
}

void FatherBasketballController::OnStartAction() {
    FatherInteractController::OnStartAction();
    StartInPlaceOrWalk();
}

void FatherBasketballController::PerformInstant() {
    if (Father* f = father(); f && f->Animation) f->Animation->EndAction();
    StopRoutineOf(_waitingBallCrt);
    _waitingBallCrt = StartRoutine(WaitingBall());
    SetActiveInteractableCollider(true);
    ShowBubbleAt(bubblePoint.get(), BubbleType::Basketball);
}

engine::Routine FatherBasketballController::WaitingBall() {
    co_await Yielders::Get(kWaitSeconds);
    // Cleared first because OnDoneAction stops whatever this handle holds, which would be the very
    // routine making the call.
    _waitingBallCrt = {};
    OnDoneAction();
}

void FatherBasketballController::StartPlayingBall(Basketball* ball) {
    // A second ball while one is in his hands is not taken.
    if (!ball || _throwingCrt) return;
    // Stopped before anything else, or the waiting time could run out during the throw and end the
    // action early.
    StopRoutineOf(_waitingBallCrt);
    HideBubble();
    SetActiveInteractableCollider(false);
    Show(basketballBouncing, true);
    if (InteractSoundBase* sound = thanksSound.get()) sound->Play();
    _basketball = ball;
    // With physics and collider off, the ball follows the point it is attached to instead of
    // falling or bumping into him.
    if (PhysicAgent* body = ball->PhysicAgent()) {
        body->SetKinematic(true);
        body->SetColliderEnable(false);
    }
    // Keeps the player from interacting with the ball while he plays; ResetBall turns this back
    // on.
    if (InteractableCollider* col = ball->InteractableCollider())
        col->gameObject()->SetActive(false);
    if (engine::Transform* point = basketballBouncingPoint.get()) {
        ball->transform()->SetParent(point, false);
        ball->transform()->SetLocalPosition({0, 0, 0});
    }
    if (Father* f = father(); f && f->Animation) f->Animation->BasketballIdle();
    _throwingCrt = StartRoutine(Throwing());
}

// Counted from the catch, he starts the throw at 3 s, lets go at 3.4 s, the ball lands at 4 s and
// onFinishThrow fires, and the action ends at 5.5 s.
engine::Routine FatherBasketballController::Throwing() {
    co_await Yielders::Get(kBounceSeconds);
    if (Father* f = father(); f && f->Animation) f->Animation->BasketballThrow();
    if (Basketball* ball = _basketball.get(); ball && basketballHold) {
        ball->transform()->SetParent(basketballHold.get(), false);
        ball->transform()->SetLocalPosition({0, 0, 0});
    }
    co_await Yielders::Get(kReleaseSeconds);
    if (Basketball* ball = _basketball.get()) {
        // Detached with its world position kept, so the jump starts from where his hand is.
        ball->transform()->SetParent(nullptr, true);
        if (engine::Transform* basket = Basket()) {
            engine::TransformTweens::Jump(ball->transform(), basket->position(), 1, 1,
                                          kJumpSeconds);
        }
    }
    // Matches the length of the jump, so physics comes back only when the ball has reached the
    // basket.
    co_await Yielders::Get(kJumpSeconds);
    ResetBall();
    Show(basketballBouncing, false);
    onFinishThrow.Invoke();
    co_await Yielders::Get(kAfterThrowSeconds);
    _throwingCrt = {};
    OnDoneAction();
}

void FatherBasketballController::ResetBall() {
    Basketball* ball = _basketball.get();
    // Forgetting the ball here makes a second call do nothing, for instance when the action is
    // cancelled in the last 1.5 s after the throw.
    _basketball = nullptr;
    if (!ball) return;
    // A ball already released has no parent and is left where it is.
    if (ball->transform()->parent()) ball->transform()->SetParent(nullptr, true);
    if (PhysicAgent* body = ball->PhysicAgent()) {
        body->SetKinematic(false);
        body->SetColliderEnable(true);
    }
    if (InteractableCollider* col = ball->InteractableCollider())
        col->gameObject()->SetActive(true);
}

void FatherBasketballController::OnCancelAction() {
    FatherInteractController::OnCancelAction();
    StopRoutineOf(_waitingBallCrt);
    if (_throwingCrt) {
        // Must come before the ball is moved and reset, or the routine would carry on with the
        // throw after the cancel.
        StopRoutineOf(_throwingCrt);
        // A throw cut short lands the ball in the basket at once.
        if (Basketball* ball = _basketball.get(); ball && Basket()) {
            ball->transform()->SetParent(nullptr, true);
            ball->transform()->SetPosition(Basket()->position());
        }
        ResetBall();
    }
    HideBubble();
    Show(basketballBouncing, false);
}

void FatherBasketballController::OnDoneAction() {
    StopRoutineOf(_waitingBallCrt);
    FatherInteractController::OnDoneAction();
    HideBubble();
}

LUMORA_REGISTER_COMPONENT(FatherBasketballController);
LUMORA_REGISTER_OPERATION(FatherBasketballController, OnStartAction);

}  // namespace game
