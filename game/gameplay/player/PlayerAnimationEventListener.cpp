/*
 * Passes moments of the player's animation clips on to PlayerInteract. Picking and harvesting call
 * methods there, while the drink, liquid and lid moments raise events that other code listens to.
 * Nothing is cached: the path from player to PlayerInteract is looked up on each call, so a clip
 * that fires while either is unset does nothing.
 */
#include "game/gameplay/player/PlayerAnimationEventListener.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"

namespace game {

namespace {

PlayerInteract* InteractOf(const engine::Ref<Player>& player) {
    return player ? player->Interact() : nullptr;
}

}  // namespace

// Second half of a pick: the item must already be recorded as carried in InteractData, because the
// called method reads it from there and returns when the hands are empty.
void PlayerAnimationEventListener::PickCurrentItem() {
    if (PlayerInteract* interact = InteractOf(player)) interact->TryPickCurrentCarryingItem();
}

// Runs the callback that PlayerInteract::Hatch stored. It is cleared as it is taken, so a repeated
// event in one clip has no further effect.
void PlayerAnimationEventListener::Harvest() {
    if (PlayerInteract* interact = InteractOf(player)) interact->HandleHarvest();
}

void PlayerAnimationEventListener::CompleteDrink() {
    if (PlayerInteract* interact = InteractOf(player)) interact->onCompleteDrink.Invoke();
}

void PlayerAnimationEventListener::ReadyGetLiquid() {
    if (PlayerInteract* interact = InteractOf(player)) interact->onReadyGetLiquid.Invoke();
}

void PlayerAnimationEventListener::DoneGetLiquid() {
    if (PlayerInteract* interact = InteractOf(player)) interact->onDoneGetLiquid.Invoke();
}

void PlayerAnimationEventListener::OpenObject() {
    if (PlayerInteract* interact = InteractOf(player)) interact->onOpenObject.Invoke();
}

void PlayerAnimationEventListener::CloseObject() {
    if (PlayerInteract* interact = InteractOf(player)) interact->onCloseObject.Invoke();
}

void PlayerAnimationEventListener::Reflect(engine::Fields& f) {
    f("player", player);
}

LUMORA_REGISTER_COMPONENT(PlayerAnimationEventListener);
LUMORA_REGISTER_OPERATION(PlayerAnimationEventListener, PickCurrentItem);
LUMORA_REGISTER_OPERATION(PlayerAnimationEventListener, Harvest);
LUMORA_REGISTER_OPERATION(PlayerAnimationEventListener, CompleteDrink);
LUMORA_REGISTER_OPERATION(PlayerAnimationEventListener, ReadyGetLiquid);
LUMORA_REGISTER_OPERATION(PlayerAnimationEventListener, DoneGetLiquid);
LUMORA_REGISTER_OPERATION(PlayerAnimationEventListener, OpenObject);
LUMORA_REGISTER_OPERATION(PlayerAnimationEventListener, CloseObject);

}  // namespace game
