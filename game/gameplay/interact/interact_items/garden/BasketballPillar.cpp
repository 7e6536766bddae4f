/*
 * Turns a use of the pillar into a throw by the player. CanInteract looks only at whether the
 * carried item can be aimed, while Interact hands the work to the player's own interaction
 * component, so the throw rules stay in one place.
 */
#include "game/gameplay/interact/interact_items/garden/BasketballPillar.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"

namespace game {

bool BasketballPillar::CanInteract(InteractData* interactData) {
    IPickable* carried = interactData ? interactData->CarryingItem() : nullptr;
    // The cast goes across from the carry interface to the aiming one; an item lacking it, or no
    // item, gives null.
    return dynamic_cast<IObjectTargeting*>(carried) != nullptr;
}

void BasketballPillar::Interact(InteractData* interactData) {
    Player* player = interactData ? interactData->Player() : nullptr;
    // Without a player in the data, the current instance is used; with neither, nothing happens.
    if (!player && Player::HasInstance()) player = Player::Instance();
    if (PlayerInteract* interact = player ? player->Interact() : nullptr) interact->TryThrowItem();
}

void BasketballPillar::Highlight(bool highlighted) {
    if (highlightEffect) highlightEffect->SetEnabled(highlighted);
}

void BasketballPillar::Reflect(engine::Fields& f) {
    f("highlightEffect", highlightEffect);
}

LUMORA_REGISTER_COMPONENT(BasketballPillar);

}  // namespace game
