/*
 * Turns named operations into clips on the action layer and triggers on the animator. Held clips
 * stay until EndAction or the next action replaces them. The face triggers bypass the action
 * layer, so they can be set in the middle of an action without ending it.
 */
#include "game/gameplay/animation/FatherAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/AnimatorParam.h"

namespace game {

void FatherAnimation::SitIdle() {
    Action(sitIdle, false);
}
void FatherAnimation::SitPhoneIdle() {
    Action(sitPhoneIdle, false);
}
void FatherAnimation::Eating() {
    Action(eating, false);
}
void FatherAnimation::Waving() {
    Action(waving, false);
}
void FatherAnimation::Working() {
    Action(working, false);
}
void FatherAnimation::BasketballIdle() {
    Action(basketballIdle, false);
}
void FatherAnimation::DrinkingCoffee() {
    Action(drinkingCoffee, false);
}
void FatherAnimation::BasketballThrow() {
    // The one clip here with autoEnd: when it runs out, EndAction fades the layer and raises
    // onEndAction.
    Action(basketballThrow, true);
}
void FatherAnimation::Sleep() {
    Action(sleep, false);
    // Independent of the clip: the trigger is set even if the clip could not be played, and
    // skipped only when there is no animator.
    if (engine::Animator* animator = Animator()) animator->SetTrigger(AnimatorParam::Sleep);
}
void FatherAnimation::EyeAwake() {
    // Changes no clip, so a held sleep stays on the action layer until it is ended or replaced.
    if (engine::Animator* animator = Animator()) animator->SetTrigger(AnimatorParam::Awake);
}
void FatherAnimation::Smile() {
    if (engine::Animator* animator = Animator()) animator->SetTrigger(AnimatorParam::Smile);
}

void FatherAnimation::Reflect(engine::Fields& f) {
    // The base reflects the clip player; without this call that field would be left out.
    CharacterAnimationBase::Reflect(f);
    f("sitIdle", sitIdle)("eating", eating)("sleep", sleep)("waving", waving)(
        "sitPhoneIdle", sitPhoneIdle)("working", working)("basketballIdle", basketballIdle)(
        "basketballThrow", basketballThrow)("drinkingCoffee", drinkingCoffee);
}

LUMORA_REGISTER_COMPONENT(FatherAnimation);
LUMORA_REGISTER_OPERATION(FatherAnimation, SitIdle);
LUMORA_REGISTER_OPERATION(FatherAnimation, SitPhoneIdle);
LUMORA_REGISTER_OPERATION(FatherAnimation, Eating);
LUMORA_REGISTER_OPERATION(FatherAnimation, Waving);
LUMORA_REGISTER_OPERATION(FatherAnimation, Working);
LUMORA_REGISTER_OPERATION(FatherAnimation, BasketballIdle);
LUMORA_REGISTER_OPERATION(FatherAnimation, DrinkingCoffee);
LUMORA_REGISTER_OPERATION(FatherAnimation, BasketballThrow);
LUMORA_REGISTER_OPERATION(FatherAnimation, Sleep);
LUMORA_REGISTER_OPERATION(FatherAnimation, EyeAwake);
LUMORA_REGISTER_OPERATION(FatherAnimation, Smile);

}  // namespace game
