// Where the player hands the father his coffee: a cup that holds coffee.
#pragma once

#include "game/gameplay/interact/human/BasicInteractable.h"
#include "game/gameplay/interact/human/father/FatherCoffeeController.h"

namespace game {

class FatherCoffeeInteractable : public BasicInteractable {
public:
    engine::Ref<FatherCoffeeController> coffeeController;

    bool CanInteract(InteractData* interactData) override;
    // The cup leaves her hand, goes home empty and he drinks.
    void Interact(InteractData* interactData) override;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
