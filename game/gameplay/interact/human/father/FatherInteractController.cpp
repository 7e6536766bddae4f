/*
 * Connects the shared controller flow to the father: starting cancels what he is doing, arriving
 * performs the activity at once, and finishing clears his interaction.
 */
#include "game/gameplay/interact/human/father/FatherInteractController.h"

namespace game {

// The cast leaves this empty when the NPC is not a Father, so the other methods test it first.
void FatherInteractController::Init() {
    father_ = dynamic_cast<Father*>(npc.get());
}

void FatherInteractController::OnStartAction() {
    CancelCharacterActivity();
}

void FatherInteractController::CancelCharacterActivity() {
    if (Father* f = father_.get()) f->CheckCancelCurrentAction();
}

// A controller whose kind is None never counts as current.
bool FatherInteractController::IsCurrentAction() {
    Father* f = father_.get();
    return f && ActionKind() != FatherAction::None && f->CurrentBehaviorAction() == ActionKind();
}

void FatherInteractController::RecordAction() {
    if (Father* f = father_.get(); f && ActionKind() != FatherAction::None)
        f->SetInteractAction(ActionKind());
}

void FatherInteractController::OnReachDestination() {
    NPCBaseInteractController::OnReachDestination();
    RunInstant();
}

void FatherInteractController::OnDoneAction() {
    NPCBaseInteractController::OnDoneAction();
    if (Father* f = father_.get()) f->ClearInteraction();
}

}  // namespace game
