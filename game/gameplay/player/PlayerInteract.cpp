#include "game/gameplay/player/PlayerInteract.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"

namespace game {

void PlayerInteract::TryInteract() {}
void PlayerInteract::TryThrowItem() {}
bool PlayerInteract::TryDropItem(bool) {
    return false;
}
void PlayerInteract::TryPickCurrentCarryingItem() {}
void PlayerInteract::ForceHoldItem(IPickable*, bool) {}
void PlayerInteract::ForceReleaseOnHandItem(bool) {}
engine::Transform* PlayerInteract::GetCarryItemContainer(game::CarryType) const {
    return nullptr;
}
void PlayerInteract::Hatch(HarvestProductCarryType, Callback) {}
void PlayerInteract::HandleHarvest() {}
void PlayerInteract::SetCanInteract(bool) {}
void PlayerInteract::SetInteractRangeMultiplier(float) {}
void PlayerInteract::ResetInteractRangeMultiplier() {}
void PlayerInteract::ForceUpdateLayerCarryingItem() {}
void PlayerInteract::GetWashed(Callback) {}

LUMORA_REGISTER_COMPONENT(PlayerInteract);

}  // namespace game
