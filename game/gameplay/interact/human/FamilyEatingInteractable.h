// Where the player hands a family member breakfast: a dish meant for them starts the meal.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/gameplay/interact/human/BasicInteractable.h"
#include "game/gameplay/interact/human/FamilyMealSupport.h"

namespace game {

template <class Controller, DishServeTarget kTarget>
class FamilyEatingInteractable : public BasicInteractable {
public:
    engine::Ref<Controller> eatingController;

    // A carried dish container served to the member.
    bool CanInteract(InteractData* interactData) override {
        return family_meal::ServedContainer(interactData, kTarget) != nullptr;
    }
    void Interact(InteractData* interactData) override {
        BasicInteractable::Interact(interactData);
        IDishContainer* container = family_meal::ServedContainer(interactData, kTarget);
        if (!container) return;
        // Taken before serving, which may empty the container.
        DishConfig* dish = container->ServedDish();
        container->OnServed(interactData);
        if (Controller* eating = eatingController.get()) eating->StartEating(dish);
    }

    void Reflect(engine::Fields& f) override {
        BasicInteractable::Reflect(f);
        f("eatingController", eatingController);
    }
};

}  // namespace game
