/*
 * Gives the placeholders their shared test for a usable box and their shared ways to show and
 * place objects. A null object, or missing interaction data, is accepted and leads to no action or
 * a null result.
 */
#include "game/gameplay/interact/interact_items/shopping/PlaceholderSupport.h"

#include "engine/base/QuaternionMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game::placeholder {

IInteractableContainer* CarriedContainerWith(InteractData* interactData,
                                             InteractableItemConfig* itemConfig) {
    IPickable* carried = interactData ? interactData->CarryingItem() : nullptr;
    // The cast gives null both for empty hands and for a carried item that is no container.
    auto* container = dynamic_cast<IInteractableContainer*>(carried);
    return container && container->CheckContains(itemConfig) ? container : nullptr;
}

void ShowObject(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

void SetInPlace(engine::GameObject* go, engine::Transform* parent) {
    if (!go) return;
    engine::Transform* t = go->transform();
    // The parent comes first, since the local values below are measured from it.
    t->SetParent(parent);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(engine::QuaternionMath::identity());
}

}  // namespace game::placeholder
