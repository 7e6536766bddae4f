/*
 * Finds the player for an interaction record and gives care items one shared way to leave the
 * hand. Animation and Interact return null when there is no player, so callers test the result.
 */
#include "game/gameplay/interact/interact_items/baby/CareItemHand.h"

#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/AutoComeBackRoot.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"

namespace game::care_hand {

PlayerAnimation* Animation(InteractData* interactData) {
    game::Player* player = InteractData::PlayerOrScenePlayer(interactData);
    return player ? player->Animation() : nullptr;
}

PlayerInteract* Interact(InteractData* interactData) {
    game::Player* player = InteractData::PlayerOrScenePlayer(interactData);
    return player ? player->Interact() : nullptr;
}

void ReturnHome(InteractData* interactData, AutoComeBackRoot* home) {
    // The item is released before it is sent home. Without a player the trip home still happens.
    if (PlayerInteract* interact = Interact(interactData)) interact->ForceReleaseOnHandItem(false);
    if (home) home->ComeBackRoot();
}

}  // namespace game::care_hand
