/*
 * Forwards a touch area's taps to the baby it refers to and chooses what a highlight lights up. A
 * tap runs the base behaviour first and then the baby's own; with no baby set, CanInteract answers
 * false. Changing clothes depends on a tutorial step recorded in the saved user data.
 */
#include "game/gameplay/interact/human/baby/BabyInteractable.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/AnalyticManager.h"
#include "game/GameManager.h"
#include "game/TutFunnelParam.h"
#include "game/gameplay/interact/human/baby/Baby.h"
#include "game/gameplay/interact/human/baby/BabyDiaperChangeController.h"
#include "game/ui/popups/change_clothes/PopupChangeClothes.h"

namespace game {

void BabyInteractable::Interact(InteractData* interactData) {
    BasicInteractable::Interact(interactData);
    if (Baby* b = baby.get()) b->Interact(interactData);
}

bool BabyInteractable::CanInteract(InteractData* interactData) {
    Baby* b = baby.get();
    return b && b->CanInteract(interactData);
}

void BabyInteractable::Highlight(bool highlighted) {
    Baby* b = baby.get();
    BabyDiaperChangeController* diaper = b ? b->DiaperChangeController.get() : nullptr;
    // One target is addressed per call. With no baby, no diaper controller or no diaper in focus,
    // the base highlight is used.
    if (diaper && diaper->CheckFocusDiaper())
        diaper->HighlightDiaper(highlighted);
    else
        BasicInteractable::Highlight(highlighted);
    AnalyticManager::TrackTutFunnel(TutFunnelParam::FocusBaby);
}

// Without a GameManager the tutorial progress cannot be read, and the answer is false.
bool BabyInteractable::CanChangeClothes() {
    return GameManager::HasInstance() && GameManager::Instance()->data.user.IsTutComplete(
                                             TutFunnelParam::PickUpBabyFromChangingTable);
}

void BabyInteractable::TriggerChangeClothes() {
    PopupChangeClothes::Show({}, CharacterId::Baby, nullptr, true);
}

void BabyInteractable::Reflect(engine::Fields& f) {
    BasicInteractable::Reflect(f);
    f("baby", baby);
}

LUMORA_REGISTER_COMPONENT(BabyInteractable);

}  // namespace game
