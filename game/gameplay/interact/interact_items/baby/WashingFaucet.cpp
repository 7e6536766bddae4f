/*
 * Runs a wash as a chain of callbacks. Interact chooses what to wash, Wash starts the water and
 * moves the player to the stand point, the arrival locks movement and calls GetWashed, and its
 * callback runs Complete, which stops the water and frees the player. _isWashing stays set from
 * before the move until Complete, so a second wash cannot start in between. A washable has to call
 * back, or the sink stays busy.
 */
#include "game/gameplay/interact/interact_items/baby/WashingFaucet.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/baby/CareItemHand.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"
#include "game/gameplay/player/movement/PlayerMovement.h"

namespace game {

namespace {

PlayerMovement* MovementOf(InteractData* interactData) {
    game::Player* player = InteractData::PlayerOrScenePlayer(interactData);
    return player ? player->Movement() : nullptr;
}

}  // namespace

bool WashingFaucet::CanInteract(InteractData* interactData) {
    if (_isWashing || !interactData) return false;
    IPickable* carried = interactData->CarryingItem();
    // Empty hands are accepted because Interact then washes the hand itself. A carried item must
    // be washable and not yet clean, so a washed bottle is turned away.
    if (!carried) return true;
    auto* washable = dynamic_cast<IWashable*>(carried);
    return washable && !washable->IsClean();
}

void WashingFaucet::Interact(InteractData* interactData) {
    _interactData = interactData;
    // CanInteract also rejects a null interactData, which is what allows the dereference below.
    if (_isWashing || !CanInteract(interactData)) return;
    IPickable* carried = interactData->CarryingItem();
    // With nothing carried, the player's own hand is the washable. If neither branch yields one,
    // no wash starts.
    IWashable* washable = carried ? dynamic_cast<IWashable*>(carried)
                                  : static_cast<IWashable*>(care_hand::Interact(interactData));
    if (washable) Wash(washable, interactData);
}

void WashingFaucet::Wash(IWashable* washableItem, InteractData* interactData) {
    if (!washableItem) return;
    _isWashing = true;
    if (waterFlow) waterFlow->SetActive(true);
    if (waterSound) waterSound->Play();
    PlayerMovement* movement = MovementOf(interactData);
    // The callbacks run later, when the sink may be gone, so they hold a Ref and do nothing once
    // it gives null.
    engine::Ref<WashingFaucet> self(this);
    auto arrived = [self, washableItem, interactData, movement] {
        WashingFaucet* sink = self.get();
        if (!sink) return;
        if (movement) {
            movement->ChangeCamLocation(sink->vCamLocation, kMoveTime);
            movement->SetAllMovementCapability(false);
        }
        washableItem->GetWashed([self, interactData] {
            if (WashingFaucet* s = self.get()) s->Complete(interactData);
        });
    };
    // Without a movement or a stand point there is no move to wait for, so the wash begins at
    // once.
    if (movement && standPoint)
        movement->GetToLocation(standPoint.get(), arrived, kMoveTime);
    else
        arrived();
}

// Undoes what Wash and the arrival did: busy flag, water, sound, movement lock and camera.
void WashingFaucet::Complete(InteractData* interactData) {
    _isWashing = false;
    if (waterFlow) waterFlow->SetActive(false);
    if (waterSound) waterSound->Stop();
    if (PlayerMovement* movement = MovementOf(interactData)) {
        movement->SetAllMovementCapability(true);
        movement->ChangeCamLocation(VCamLocation::Default, kMoveTime);
    }
}

void WashingFaucet::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void WashingFaucet::Reflect(engine::Fields& f) {
    f("vCamLocation", vCamLocation)("highlight", highlight)("standPoint", standPoint)(
        "waterFlow", waterFlow)("waterSound", waterSound);
}

LUMORA_REGISTER_COMPONENT(WashingFaucet);

}  // namespace game
