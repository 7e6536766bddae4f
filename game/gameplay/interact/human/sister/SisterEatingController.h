// The sister's breakfast at the table.
#pragma once

#include "game/gameplay/interact/human/FamilyEatingController.h"
#include "game/gameplay/interact/human/sister/SisterInteractController.h"

namespace game {

class SisterEatingController
    : public FamilyEatingController<SisterInteractController, CharacterId::Sister, true> {
public:
    SisterAction ActionKind() const override { return SisterAction::Breakfast; }
    NpcActionPoint* InteractPoint() override;
    // Declared here so the quest hook registers as this class's operation.
    using FamilyEatingController::StartEating;
    void StartEating() { FamilyEatingController::StartEating(); }
};

}  // namespace game
