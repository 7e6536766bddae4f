/*
 * Ties a check to the player's button actions: enabling runs it once and subscribes it to her
 * interaction, and disabling unsubscribes it from that same object through the kept reference. The
 * carried-item lookup serves the checks of subclasses.
 */
#include "game/gameplay/misc/ActionControlHelper.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"

namespace game {

void ActionControlHelper::OnEnable() {
    // Runs before the player lookup, so the first check happens even with no player; in that case
    // nothing is subscribed until the next enable.
    HandleActionControl();
    if (!Player::HasInstance()) return;
    PlayerInteract* interact = Player::Instance()->Interact();
    if (!interact) return;
    interact->onControlAction.Add(this, &ActionControlHelper::HandleActionControl);
    _listened = interact;
}

void ActionControlHelper::OnDisable() {
    if (PlayerInteract* interact = _listened.get())
        interact->onControlAction.Remove(this, &ActionControlHelper::HandleActionControl);
    _listened = nullptr;
}

IPickable* ActionControlHelper::CarryingItem() {
    if (!Player::HasInstance()) return nullptr;
    PlayerInteract* interact = Player::Instance()->Interact();
    InteractData* data = interact ? interact->InteractData() : nullptr;
    return data ? data->CarryingItem() : nullptr;
}

LUMORA_REGISTER_COMPONENT(game::ActionControlHelper);
LUMORA_REGISTER_OPERATION(game::ActionControlHelper, HandleActionControl);

}  // namespace game
