// The father's breakfast at the table.
#pragma once

#include "game/gameplay/interact/human/FamilyEatingController.h"
#include "game/gameplay/interact/human/father/FatherInteractController.h"

namespace game {

class FatherEatingController
    : public FamilyEatingController<FatherInteractController, CharacterId::Father, false> {
public:
    FatherAction ActionKind() const override { return FatherAction::Eating; }
    NpcActionPoint* InteractPoint() override;
    // Declared here so the quest hook registers as this class's operation.
    using FamilyEatingController::StartEating;
    void StartEating() { FamilyEatingController::StartEating(); }
};

}  // namespace game
