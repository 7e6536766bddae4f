/*
 * Drives the player by two routes: animator parameters for the carry, ride, harvest and swim
 * poses, and clips on the action layer for the other actions. HeldThenEnd ends a held clip after a
 * given time, while PunchLike takes its times from the clip's length. Mopping and eating also
 * store callbacks that clip events fire through the Handle operations, so they are stored before
 * the clip starts. Carry IK is switched separately from the poses, except that riding does both.
 */
#include "game/gameplay/animation/PlayerAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/AnimatorParam.h"
#include "game/Layer.h"
#include "game/gameplay/player/LayerManager.h"
#include "game/utils/ik/IKConstraintControllerBase.h"

namespace game {

// ---- Carry and harvest poses ----

void PlayerAnimation::PickItem(game::CarryType carryType) {
    engine::Animator* animator = Animator();
    if (!animator) return;
    // The index is set before the trigger, so it is already in place when the trigger is acted on.
    animator->SetInteger(AnimatorParam::HandPickIndex, static_cast<int>(carryType));
    switch (carryType) {
        case CarryType::RightHandLoose:
        case CarryType::RightHold:
        case CarryType::RightHandTight:
        case CarryType::FireExtinguish:
            animator->SetTrigger(AnimatorParam::PickRightHand);
            break;
        case CarryType::TwoHand:
        case CarryType::TwoHandHold:
        case CarryType::HoldBasketball:
            animator->SetTrigger(AnimatorParam::PickTwoHand);
            break;
        case CarryType::TwoHandRide:
            break;  // the ride has its own pose (TriggerRide)
    }
}

void PlayerAnimation::ReleaseItem() {
    if (engine::Animator* animator = Animator()) animator->SetTrigger(AnimatorParam::Release);
}

void PlayerAnimation::TriggerRide() {
    if (engine::Animator* animator = Animator()) animator->SetBool(AnimatorParam::IsRiding, true);
    TryEnableCarryIK(CarryType::TwoHandRide);
}

void PlayerAnimation::ReleaseRide() {
    if (engine::Animator* animator = Animator()) animator->SetBool(AnimatorParam::IsRiding, false);
    // Switches off the controllers of all carry types, not just the ride's, so IK enabled for a
    // carried item goes too.
    DisableAllCarryIK();
}

void PlayerAnimation::Harvest(HarvestProductCarryType carryType) {
    engine::Animator* animator = Animator();
    if (!animator) return;
    animator->SetInteger(AnimatorParam::HarvestPickIndex, static_cast<int>(carryType));
    // Every type other than TwoHand takes the right-hand trigger, including one added later.
    animator->SetTrigger(carryType == HarvestProductCarryType::TwoHand
                             ? AnimatorParam::HarvestTwoHand
                             : AnimatorParam::HarvestRightHand);
}

// Sets the given state rather than flipping it, so repeating a call with the same value changes
// nothing.
void PlayerAnimation::ToggleSwimming(bool isSwimming) {
    if (engine::Animator* animator = Animator())
        animator->SetFloat(AnimatorParam::MoveIndex, isSwimming ? 1.0f : 0.0f);
}

void PlayerAnimation::TryEnableCarryIK(game::CarryType carryType) {
    // A type without an entry simply gets no IK. Controllers enabled earlier stay on, so a switch
    // between types needs DisableAllCarryIK first.
    auto it = carryItemIKMap.find(carryType);
    if (it != carryItemIKMap.end() && it->second) it->second->Enable();
}

void PlayerAnimation::DisableAllCarryIK() {
    for (auto& [type, controller] : carryItemIKMap)
        if (controller) controller->Disable();
}

// ---- Actions ----

void PlayerAnimation::HeldThenEnd(const engine::ClipCue& cue, float seconds, Callback onComplete,
                                  Callback onCancel) {
    Action(cue, false);
    // Read after Action has advanced it, so it names this action. If Action moved it from 4 to 5
    // and onComplete starts another, it is 6 by the check below and EndAction is skipped.
    const int serial = ActionSerial();
    StartTimedAction({{seconds,
                       [this, serial, onComplete = std::move(onComplete)] {
                           if (onComplete) onComplete();
                           // A completion that started another action keeps it running.
                           if (ActionSerial() == serial) EndAction();
                       }}},
                     std::move(onCancel));
}

void PlayerAnimation::Drink() {
    Action(drinkAnim, true);
}

void PlayerAnimation::Soap() {
    HeldThenEnd(soapAnim, kSoapTime, {});
}

void PlayerAnimation::Powder() {
    // Shares both the clip and the time of Soap.
    HeldThenEnd(soapAnim, kSoapTime, {});
}

void PlayerAnimation::WashHand(Callback onComplete) {
    // The callback runs just before the action ends. If another action cuts the washing short, it
    // does not run, and no cancel is reported.
    HeldThenEnd(washHandAnim, kWashHandTime, std::move(onComplete));
}

void PlayerAnimation::GetWaterRightHandTight() {
    Action(getWaterRightHandTide, true);
}

void PlayerAnimation::GetWaterRightHandLoose() {
    Action(getWaterRightHandLoose, true);
}

void PlayerAnimation::OpenObject() {
    Action(openObject, true);
}

void PlayerAnimation::CloseObject() {
    Action(closeObject, true);
}

void PlayerAnimation::WashObject() {
    // Held without a timer, so whoever starts it must end it or start another action.
    Action(washObject, false);
}

void PlayerAnimation::WateringObject() {
    Action(wateringObject, true);
}

void PlayerAnimation::TakeObject() {
    Action(takeObject, true);
}

void PlayerAnimation::HoldBook() {
    Action(holdBook, false);
}

void PlayerAnimation::Waving() {
    Action(waving, false);
}

void PlayerAnimation::PlayPiano() {
    Action(piano, false);
}

void PlayerAnimation::AimDartArrow() {
    Action(aimDartArrow, false);
}

void PlayerAnimation::PunchLike(const engine::ClipCue& cue, float hitAt, Callback onHit,
                                Callback onEnd, Callback onCancel) {
    Action(cue, false);
    // The length is at the played speed, so hitAt is a fraction of the real duration: 0.5 of a 1.2
    // second play puts the hit at 0.6 seconds. Without a clip the length is 0 and both steps fall
    // at time 0.
    const float length = PlayLength(cue);
    StartTimedAction({{hitAt * length, std::move(onHit)},
                      {length,
                       [this, onEnd = std::move(onEnd)] {
                           // Ends before onEnd is called, so an action started by onEnd is not
                           // faded out. HeldThenEnd calls back first and needs the serial check
                           // instead.
                           EndAction();
                           if (onEnd) onEnd();
                       }}},
                     std::move(onCancel));
}

void PlayerAnimation::Punch(Callback onHit, Callback onEnd, Callback onCancel) {
    PunchLike(punch, kPunchHitAt, std::move(onHit), std::move(onEnd), std::move(onCancel));
}

void PlayerAnimation::Dig(Callback onDig, Callback onEnd, Callback onCancel) {
    PunchLike(digging, kDigAt, std::move(onDig), std::move(onEnd), std::move(onCancel));
}

void PlayerAnimation::ThrowDartArrow() {
    // The custom end replaces EndAction, so onEndAction is not raised between the throw and the
    // idle that follows. If the throw cannot be played, the idle starts at once.
    Action(throwDartArrow, true, [this] { Action(dartThrowIdle, false); });
}

void PlayerAnimation::CleanFrame(Callback onComplete, Callback onCancel) {
    // Unlike WashHand, this passes on a cancel callback, so the caller hears of either outcome.
    HeldThenEnd(cleanFrame, kCleanFrameTime, std::move(onComplete), std::move(onCancel));
}

void PlayerAnimation::Mop(float duration, Callback onMopOver) {
    // Kept apart from the timeline, as it answers the clip's event and not the end of the mopping.
    // It stays set until the next Mop replaces it.
    _onMopOver = std::move(onMopOver);
    // A negative or non-finite duration counts as 0 in StartTimedAction.
    HeldThenEnd(mopping, duration, {});
}

void PlayerAnimation::HandleMopOver() {
    // Not cleared after the call, so each event of a repeating clip reaches it.
    if (_onMopOver) _onMopOver();
}

// ---- Eating ----

void PlayerAnimation::Eat(engine::GameObject* target, EatStyle style, const engine::Vector3& offset,
                          const engine::Quaternion& rotation, Callback onChew,
                          Callback onCompleteEat) {
    // Returns before anything is stored, so neither of the callbacks passed in will run.
    if (!target) {
        engine::Log::Warning("PlayerAnimation: nothing to eat");
        return;
    }
    // The layer changes for both eating styles; the completion stored below puts it back.
    if (LayerManager* layers = LayerManager::Instance()) layers->SetLayer(target, Layer::FPV());
    const bool rightHand = style == EatStyle::Right;
    if (rightHand) {
        if (rightHandEatPoint) {
            // The parent comes first, because the position and rotation that follow are relative
            // to it.
            target->transform()->SetParent(rightHandEatPoint.get(), false);
            target->transform()->SetLocalPosition(offset);
            target->transform()->SetLocalRotation(rotation);
        } else {
            engine::Log::Warning("PlayerAnimation: no right-hand eat point");
        }
    }
    _onChew = std::move(onChew);
    // A ref and not the bare pointer, since the object may be destroyed before the completion
    // runs.
    engine::Ref<engine::GameObject> eaten(target);
    _onCompleteEat = [eaten, onCompleteEat = std::move(onCompleteEat)] {
        // The caller goes first and may destroy the object; the ref is then empty and the layer
        // reset is skipped.
        if (onCompleteEat) onCompleteEat();
        // The layers come back even without a completion.
        if (eaten && LayerManager::HasInstance()) LayerManager::Instance()->ResetLayer(eaten.get());
    };
    if (rightHand && rightHandEating.get()) {
        // The clip needs an event that calls HandleCompleteEat: its own end only ends the action
        // and does not run the stored completion.
        Action(rightHandEating, true);
        return;
    }
    // No clip to call back: chew and finish now.
    Callback chew = std::move(_onChew);
    // Both callbacks are moved out and the members cleared before either runs, so one that starts
    // another meal does not lose the callbacks stored for it.
    Callback complete = std::move(_onCompleteEat);
    _onChew = nullptr;
    _onCompleteEat = nullptr;
    if (chew) chew();
    if (complete) complete();
}

void PlayerAnimation::HandleChew() {
    // Stays set after the call, so a clip may chew several times before it completes.
    if (_onChew) _onChew();
}

void PlayerAnimation::HandleCompleteEat() {
    // Once the meal is complete, a late chew event does nothing.
    _onChew = nullptr;
    // Emptied before the call, so a second completion event finds nothing to run and a meal
    // started by the completion keeps its own callback.
    Callback complete = std::move(_onCompleteEat);
    _onCompleteEat = nullptr;
    if (complete) complete();
}

void PlayerAnimation::Reflect(engine::Fields& f) {
    // Adds the base's clip player to the fields listed below.
    CharacterAnimationBase::Reflect(f);
    f("carryItemIKMap", carryItemIKMap)("drinkAnim", drinkAnim)("soapAnim", soapAnim)(
        "washHandAnim", washHandAnim)("getWaterRightHandTide", getWaterRightHandTide)(
        "getWaterRightHandLoose", getWaterRightHandLoose)("openObject", openObject)(
        "closeObject", closeObject)("washObject", washObject)("wateringObject", wateringObject)(
        "takeObject", takeObject)("holdBook", holdBook)("waving", waving)("punch", punch)(
        "digging", digging)("piano", piano)("cleanFrame", cleanFrame)("mopping", mopping)(
        "rightHandEating", rightHandEating)("rightHandEatPoint", rightHandEatPoint)(
        "aimDartArrow", aimDartArrow)("throwDartArrow", throwDartArrow)("dartThrowIdle",
                                                                        dartThrowIdle);
}

LUMORA_REGISTER_COMPONENT(PlayerAnimation);
// Called by the clips' events.
LUMORA_REGISTER_OPERATION(PlayerAnimation, HandleMopOver);
LUMORA_REGISTER_OPERATION(PlayerAnimation, HandleChew);
LUMORA_REGISTER_OPERATION(PlayerAnimation, HandleCompleteEat);
// Authored slots.
LUMORA_REGISTER_OPERATION(PlayerAnimation, ReleaseItem);
LUMORA_REGISTER_OPERATION(PlayerAnimation, TriggerRide);
LUMORA_REGISTER_OPERATION(PlayerAnimation, ReleaseRide);
LUMORA_REGISTER_OPERATION(PlayerAnimation, DisableAllCarryIK);
LUMORA_REGISTER_OPERATION(PlayerAnimation, ToggleSwimming);
LUMORA_REGISTER_OPERATION(PlayerAnimation, Drink);
LUMORA_REGISTER_OPERATION(PlayerAnimation, Waving);

}  // namespace game
