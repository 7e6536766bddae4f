/*
 * Starts the sister's clips through the base class's Action and sets face triggers on her
 * animator. The two are separate: a sitting, eating, studying or waving call changes the clip and
 * leaves the face trigger alone, while EyeAwake and Smile set a trigger and start no clip. Sleep,
 * Lying and WakeUp do both.
 */
#include "game/gameplay/animation/SisterAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/AnimatorParam.h"

namespace game {

void SisterAnimation::SitIdle() {
    Action(sitIdle, false);
}
void SisterAnimation::SitPhoneIdle() {
    Action(sitPhoneIdle, false);
}
void SisterAnimation::Eating() {
    Action(eating, false);
}
void SisterAnimation::Study() {
    Action(study, false);
}
void SisterAnimation::Waving() {
    Action(waving, false);
}
void SisterAnimation::BedIdle() {
    Action(bedIdle, false);
}
void SisterAnimation::Sleep() {
    Action(sleep, false);
    // Without an animator only the trigger is skipped; the sleep action has been requested by
    // then.
    if (engine::Animator* animator = Animator()) animator->SetTrigger(AnimatorParam::Sleep);
}
void SisterAnimation::EyeAwake() {
    if (engine::Animator* animator = Animator()) animator->SetTrigger(AnimatorParam::Awake);
}
void SisterAnimation::Smile() {
    if (engine::Animator* animator = Animator()) animator->SetTrigger(AnimatorParam::Smile);
}
void SisterAnimation::Lying() {
    // The trigger is what sets this apart from Sleep, since both use the same clip.
    EyeAwake();
    Action(sleep, false);
}
void SisterAnimation::WakeUp(Callback onWokeUp) {
    EyeAwake();
    Action(wakeUp, true, [this, onWokeUp = std::move(onWokeUp)] {
        // The action ends before the callback runs, so a new action started inside onWokeUp is not
        // ended by this call.
        EndAction();
        if (onWokeUp) onWokeUp();
    });
}

void SisterAnimation::Reflect(engine::Fields& f) {
    CharacterAnimationBase::Reflect(f);
    f("sleep", sleep)("wakeUp", wakeUp)("sitIdle", sitIdle)("sitPhoneIdle", sitPhoneIdle)(
        "eating", eating)("study", study)("waving", waving)("bedIdle", bedIdle);
}

LUMORA_REGISTER_COMPONENT(SisterAnimation);
LUMORA_REGISTER_OPERATION(SisterAnimation, SitIdle);
LUMORA_REGISTER_OPERATION(SisterAnimation, SitPhoneIdle);
LUMORA_REGISTER_OPERATION(SisterAnimation, Eating);
LUMORA_REGISTER_OPERATION(SisterAnimation, Study);
LUMORA_REGISTER_OPERATION(SisterAnimation, Waving);
LUMORA_REGISTER_OPERATION(SisterAnimation, BedIdle);
LUMORA_REGISTER_OPERATION(SisterAnimation, Sleep);
LUMORA_REGISTER_OPERATION(SisterAnimation, EyeAwake);
LUMORA_REGISTER_OPERATION(SisterAnimation, Smile);
LUMORA_REGISTER_OPERATION(SisterAnimation, Lying);

}  // namespace game
