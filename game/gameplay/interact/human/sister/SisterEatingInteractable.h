// Where the player hands the sister her breakfast: a dish meant for her starts her meal.
#pragma once

#include "game/gameplay/interact/human/BasicInteractable.h"
#include "game/gameplay/interact/human/sister/SisterEatingController.h"

namespace game {

class SisterEatingInteractable : public BasicInteractable {
public:
    engine::Ref<SisterEatingController> eatingController;

    // A carried dish container served to the sister.
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
