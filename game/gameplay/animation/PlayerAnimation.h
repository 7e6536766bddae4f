// The player's vocabulary of named actions, carry poses and hand IK. Carry and harvest poses
// are animator parameters; the actions play on the action layer (CharacterAnimationBase).
// Timed actions (soap, powder, wash hand, clean frame, mop, punch, dig) are cancelled when the
// next action starts or the component is disabled; those with a cancel callback then call it.
#pragma once

#include <map>

#include "engine/animation/ClipCue.h"
#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "game/gameplay/animation/CharacterAnimationBase.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class IKConstraintControllerBase;

class PlayerAnimation : public CharacterAnimationBase {
public:
    using Callback = game::Callback;

    // Seconds from the start of these held actions to their end (and callback).
    static constexpr float kSoapTime = 1.0f;
    static constexpr float kWashHandTime = 1.5f;
    static constexpr float kCleanFrameTime = 1.25f;
    // Shares of the clip's length at which a punch lands and a dig bites.
    static constexpr float kPunchHitAt = 0.64f;
    static constexpr float kDigAt = 0.5f;

    std::map<game::CarryType, engine::Ref<IKConstraintControllerBase>> carryItemIKMap;
    engine::ClipCue drinkAnim;
    engine::ClipCue soapAnim;
    engine::ClipCue washHandAnim;
    engine::ClipCue getWaterRightHandTide;
    engine::ClipCue getWaterRightHandLoose;
    engine::ClipCue openObject;
    engine::ClipCue closeObject;
    engine::ClipCue washObject;
    engine::ClipCue wateringObject;
    engine::ClipCue takeObject;
    engine::ClipCue holdBook;
    engine::ClipCue waving;
    engine::ClipCue punch;
    engine::ClipCue digging;
    engine::ClipCue piano;
    engine::ClipCue cleanFrame;
    engine::ClipCue mopping;
    engine::ClipCue rightHandEating;
    // Where food is held while eating.
    engine::Ref<engine::Transform> rightHandEatPoint;
    engine::ClipCue aimDartArrow;
    engine::ClipCue throwDartArrow;
    engine::ClipCue dartThrowIdle;

    // Sets the pick index to the carry type and fires the matching pick trigger.
    void PickItem(game::CarryType carryType);
    void ReleaseItem();
    void TriggerRide();
    void ReleaseRide();
    void Harvest(HarvestProductCarryType carryType);
    void ToggleSwimming(bool isSwimming);
    void TryEnableCarryIK(game::CarryType carryType);
    void DisableAllCarryIK();

    void Drink();
    // Held; ended 1 s later.
    void Soap();
    void Powder();
    // Plays the hand wash; `onComplete` 1.5 s later, then the action ends.
    void WashHand(Callback onComplete);
    void GetWaterRightHandTight();
    void GetWaterRightHandLoose();
    void OpenObject();
    void CloseObject();
    void WashObject();
    void WateringObject();
    void TakeObject();
    void HoldBook();
    void Waving();
    void PlayPiano();
    void AimDartArrow();
    // Plays a punch: `onHit` at its hit moment, `onEnd` after it ended. When another action
    // starts first (or the component is disabled) the punch is cancelled: `onCancel` instead.
    void Punch(Callback onHit, Callback onEnd, Callback onCancel = {});
    // The same shape as Punch, biting at half the clip.
    void Dig(Callback onDig, Callback onEnd, Callback onCancel = {});
    // Ends into the held throw idle instead of ending the action.
    void ThrowDartArrow();
    // Held; `onComplete` 1.25 s later, then the action ends. Cut short by another action (or by
    // disabling the component), it calls `onCancel` instead.
    void CleanFrame(Callback onComplete, Callback onCancel = {});
    // Held; ended `duration` seconds later. The mopping clip calls HandleMopOver.
    void Mop(float duration, Callback onMopOver);
    void HandleMopOver();
    // Holds `target` in the right hand (first-person layer) while the eating clip plays; its
    // events call HandleChew and HandleCompleteEat. Left and Both have no clip: chew and
    // completion run at once and the target stays where it is.
    void Eat(engine::GameObject* target, EatStyle style, const engine::Vector3& offset,
             const engine::Quaternion& rotation, Callback onChew, Callback onCompleteEat);
    void HandleChew();
    void HandleCompleteEat();

    void Reflect(engine::Fields& f) override;

private:
    void PunchLike(const engine::ClipCue& cue, float hitAt, Callback onHit, Callback onEnd,
                   Callback onCancel);
    // Held, ended `seconds` later after `onComplete` (when set); `onCancel` when cut short.
    void HeldThenEnd(const engine::ClipCue& cue, float seconds, Callback onComplete,
                     Callback onCancel = {});

    Callback _onMopOver;
    Callback _onChew;
    Callback _onCompleteEat;
};

}  // namespace game
