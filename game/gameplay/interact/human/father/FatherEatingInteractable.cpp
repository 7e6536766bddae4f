#include "game/gameplay/interact/human/father/FatherEatingInteractable.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"

namespace game {

namespace {

IDishContainer* ServedContainer(InteractData* data) {
    if (!data) return nullptr;
    auto* container = dynamic_cast<IDishContainer*>(data->CarryingItem());
    if (!container || container->Target() != DishServeTarget::Father) return nullptr;
    return container;
}

}  // namespace

void FatherEatingInteractable::Reflect(engine::Fields& f) {
    BasicInteractable::Reflect(f);
    f("eatingController", eatingController);
}

bool FatherEatingInteractable::CanInteract(InteractData* interactData) {
    return ServedContainer(interactData) != nullptr;
}

void FatherEatingInteractable::Interact(InteractData* interactData) {
    BasicInteractable::Interact(interactData);
    IDishContainer* container = ServedContainer(interactData);
    if (!container) return;
    // Taken before serving, which may empty the container.
    DishConfig* dish = container->ServedDish();
    container->OnServed(interactData);
    if (FatherEatingController* eating = eatingController.get()) eating->StartEating(dish);
}

LUMORA_REGISTER_COMPONENT(FatherEatingInteractable);

}  // namespace game
