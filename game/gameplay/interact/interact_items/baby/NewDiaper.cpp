/*
 * Shows a new diaper as a preview on the baby the player looks at, and puts it on when it is used.
 * Interact stores the InteractData that Update reads to find the focused baby, so no preview shows
 * before it. Update polls: it switches the preview on while the conditions hold and off in the
 * first frame without such a baby.
 */
#include "game/gameplay/interact/interact_items/baby/NewDiaper.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/human/baby/Baby.h"
#include "game/gameplay/interact/human/baby/BabyDiaperChangeController.h"
#include "game/gameplay/interact/human/baby/BabyInteractable.h"
#include "game/gameplay/interact/human/baby/BodyDiaper.h"
#include "game/gameplay/interact/interact_items/baby/CareItemHand.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/utils/AudioAssistant.h"

namespace game {

void NewDiaper::Interact(InteractData* interactData) {
    BasePickableItem::Interact(interactData);
    _interactData = interactData;
}

void NewDiaper::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    if (pickNewDiaperQuestStep) pickNewDiaperQuestStep->Done();
}

void NewDiaper::Unpick() {
    BasePickableItem::Unpick();
    // Takes back the Done of Pick, so the step does not stay done for a diaper that was put down.
    if (pickNewDiaperQuestStep) pickNewDiaperQuestStep->ResetStep();
}

void NewDiaper::OnHandInteract(ICanChangeDiaper* changeDiaperContext, InteractData* interactData) {
    // Without a context nothing happens: no step is done and the diaper is not sent home.
    if (!changeDiaperContext) return;
    changeDiaperContext->WearNewDiaper();
    if (wearNewDiaperQuestStep) wearNewDiaperQuestStep->Done();
    care_hand::ReturnHome(interactData, autoComeBackRoot.get());
    AudioAssistant::Shot(TypeSound::BallTap);
}

// Gives the baby only when the diaper is in hand, the focused item is a baby's interactable and
// its change is in the WearNewDiaper state. A missing link anywhere in that chain gives null,
// which Update takes as no preview.
Baby* NewDiaper::FocusedBabyWaiting() {
    if (!IsInHand() || !_interactData) return nullptr;
    auto* area = dynamic_cast<BabyInteractable*>(_interactData->FocusingItem());
    Baby* baby = area ? area->baby.get() : nullptr;
    BabyDiaperChangeController* diaper = baby ? baby->DiaperChangeController.get() : nullptr;
    if (!diaper || diaper->Data().CurrentState != BabyDiaperChangeState::WearNewDiaper)
        return nullptr;
    return baby;
}

void NewDiaper::Update() {
    _previewFlag = false;
    if (Baby* baby = FocusedBabyWaiting()) {
        _cachedBaby = baby;
        _previewFlag = true;
        if (BodyDiaper* body = baby->DiaperChangeController->BodyDiaper())
            body->TogglePreview(true);
        return;
    }
    // The cached baby is the last one whose preview was switched on. Clearing it below makes the
    // switch-off run once and not in every idle frame.
    if (Baby* cached = _cachedBaby.get()) {
        BabyDiaperChangeController* diaper = cached->DiaperChangeController.get();
        if (BodyDiaper* body = diaper ? diaper->BodyDiaper() : nullptr) body->TogglePreview(false);
    }
    _cachedBaby = nullptr;
}

void NewDiaper::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("autoComeBackRoot", autoComeBackRoot)("pickNewDiaperQuestStep", pickNewDiaperQuestStep)(
        "wearNewDiaperQuestStep", wearNewDiaperQuestStep);
}

LUMORA_REGISTER_COMPONENT(NewDiaper);

}  // namespace game
