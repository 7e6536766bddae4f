// Where the player hands the father the basketball; a ball thrown into its volume while he waits
// counts the same.
#pragma once

#include "game/gameplay/interact/human/BasicInteractable.h"
#include "game/gameplay/interact/human/father/FatherBasketballController.h"

namespace game {

class FatherBasketballInteractable : public BasicInteractable {
public:
    engine::Ref<FatherBasketballController> basketballController;

    bool CanInteract(InteractData* interactData) override;
    // The ball leaves her hands for his.
    void Interact(InteractData* interactData) override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
