/*
 * Connects the shared controller flow to the sister: starting cancels what she is doing, arriving
 * performs the activity at once, and finishing clears her interaction.
 */
#include "game/gameplay/interact/human/sister/SisterInteractController.h"

namespace game {

// The cast leaves this empty when the NPC is not a Sister, so the other methods test it first.
void SisterInteractController::Init() {
    sister_ = dynamic_cast<Sister*>(npc.get());
}

void SisterInteractController::OnStartAction() {
    CancelCharacterActivity();
}

void SisterInteractController::CancelCharacterActivity() {
    if (Sister* f = sister_.get()) f->CheckCancelCurrentAction();
}

// A controller whose kind is None never counts as current.
bool SisterInteractController::IsCurrentAction() {
    Sister* f = sister_.get();
    return f && ActionKind() != SisterAction::None && f->CurrentBehaviorAction() == ActionKind();
}

void SisterInteractController::RecordAction() {
    if (Sister* f = sister_.get(); f && ActionKind() != SisterAction::None)
        f->SetInteractAction(ActionKind());
}

void SisterInteractController::OnReachDestination() {
    NPCBaseInteractController::OnReachDestination();
    RunInstant();
}

void SisterInteractController::OnDoneAction() {
    NPCBaseInteractController::OnDoneAction();
    if (Sister* f = sister_.get()) f->ClearInteraction();
}

}  // namespace game
