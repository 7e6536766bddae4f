#include "game/gameplay/interact/interact_items/kitchen/RawBread.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/player/PlayerInteract.h"

namespace game {

void RawBread::GetToasted(InteractData* interactData) {
    PlayerInteract* interact = interactData ? interactData->PlayerInteraction() : nullptr;
    if (interact && interactData->CarryingItem() == this) {
        interact->ForceReleaseOnHandItem(true);
        return;
    }
    // Not in the player's hands: the toaster has taken it all the same.
    engine::Object::Destroy(gameObject());
}

LUMORA_REGISTER_COMPONENT(RawBread);

}  // namespace game
