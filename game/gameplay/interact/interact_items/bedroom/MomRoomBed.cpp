/*
 * Marks the bed's quest step done and hides its interactable object, which the step's start event
 * shows again. That event is listened to only between OnEnable and OnDisable.
 */
#include "game/gameplay/interact/interact_items/bedroom/MomRoomBed.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

void MomRoomBed::Interact(InteractData*) {
    if (goToBedStep) goToBedStep->Done();
    if (interactable) interactable->SetActive(false);
}

void MomRoomBed::OnEnable() {
    if (QuestStepConfig* step = goToBedStep.get()) {
        step->onStepStart.Add(this, &MomRoomBed::HandleStepStart);
        _listened = goToBedStep;
    }
}

void MomRoomBed::OnDisable() {
    // Removes the listener from the step it was added to. Using goToBedStep here could miss that
    // step after a change of the field and leave it calling this bed.
    if (QuestStepConfig* step = _listened.get())
        step->onStepStart.Remove(this, &MomRoomBed::HandleStepStart);
    _listened = {};
}

void MomRoomBed::HandleStepStart() {
    if (interactable) interactable->SetActive(true);
}

void MomRoomBed::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void MomRoomBed::Reflect(engine::Fields& f) {
    f("highlight", highlight)("goToBedStep", goToBedStep)("interactable", interactable);
}

LUMORA_REGISTER_COMPONENT(MomRoomBed);

}  // namespace game
