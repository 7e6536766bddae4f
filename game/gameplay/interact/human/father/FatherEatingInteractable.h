// Where the player hands the father his breakfast: a dish meant for him starts his meal.
#pragma once

#include "game/gameplay/interact/human/BasicInteractable.h"
#include "game/gameplay/interact/human/father/FatherEatingController.h"

namespace game {

class FatherEatingInteractable : public BasicInteractable {
public:
    engine::Ref<FatherEatingController> eatingController;

    // A carried dish container served to the father.
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
