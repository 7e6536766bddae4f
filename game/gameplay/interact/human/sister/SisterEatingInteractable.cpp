#include "game/gameplay/interact/human/sister/SisterEatingInteractable.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"

namespace game {

namespace {

IDishContainer* ServedContainer(InteractData* data) {
    if (!data) return nullptr;
    auto* container = dynamic_cast<IDishContainer*>(data->CarryingItem());
    if (!container || container->Target() != DishServeTarget::Sister) return nullptr;
    return container;
}

}  // namespace

void SisterEatingInteractable::Reflect(engine::Fields& f) {
    BasicInteractable::Reflect(f);
    f("eatingController", eatingController);
}

bool SisterEatingInteractable::CanInteract(InteractData* interactData) {
    return ServedContainer(interactData) != nullptr;
}

void SisterEatingInteractable::Interact(InteractData* interactData) {
    BasicInteractable::Interact(interactData);
    IDishContainer* container = ServedContainer(interactData);
    if (!container) return;
    // Taken before serving, which may empty the container.
    DishConfig* dish = container->ServedDish();
    container->OnServed(interactData);
    if (SisterEatingController* eating = eatingController.get()) eating->StartEating(dish);
}

LUMORA_REGISTER_COMPONENT(SisterEatingInteractable);

}  // namespace game
