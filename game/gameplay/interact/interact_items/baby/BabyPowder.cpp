/*
 * Runs the timed use of the powder as a coroutine: animation and dust, a wait, then ApplyPowder
 * and the return home. OnHandInteract starts it, while Pick and Unpick both cancel it, so a use
 * interrupted during the wait applies no powder.
 */
#include "game/gameplay/interact/interact_items/baby/BabyPowder.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/baby/CareItemHand.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/utilities/Yielders.h"

namespace game {

void BabyPowder::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    StopApplying();
    if (pickBabyPowder) pickBabyPowder->Done();
}

void BabyPowder::Unpick() {
    BasePickableItem::Unpick();
    StopApplying();
    if (pickBabyPowder) pickBabyPowder->ResetStep();
}

void BabyPowder::StopApplying() {
    if (_applyCoroutine) StopRoutine(_applyCoroutine);
    // Handle and flag are reset by hand, because a stopped routine never reaches its own resets
    // and OnHandInteract would go on refusing.
    _applyCoroutine = {};
    _isApplying = false;
}

void BabyPowder::OnHandInteract(ICanChangeDiaper* changeDiaperContext, InteractData* interactData) {
    if (_isApplying || !changeDiaperContext) return;
    _applyCoroutine = StartRoutine(Applying(changeDiaperContext, interactData));
}

engine::Routine BabyPowder::Applying(ICanChangeDiaper* changeDiaperContext,
                                     InteractData* interactData) {
    _isApplying = true;
    if (PlayerAnimation* animation = care_hand::Animation(interactData)) animation->Powder();
    if (dustFx) dustFx->Play();
    co_await Yielders::Get(applyingDuration);
    changeDiaperContext->ApplyPowder();
    _isApplying = false;
    co_await engine::EndOfFrame{};
    // Cleared before ReturnHome: if the release leads to Unpick, StopApplying then finds no handle
    // and does not stop this routine from inside itself.
    _applyCoroutine = {};
    care_hand::ReturnHome(interactData, autoComeBackRoot.get());
}

void BabyPowder::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("applyingDuration", applyingDuration)("autoComeBackRoot", autoComeBackRoot)(
        "pickBabyPowder", pickBabyPowder)("dustFx", dustFx);
}

LUMORA_REGISTER_COMPONENT(BabyPowder);

}  // namespace game
