/*
 * Fills the carried container through a chain of callbacks. GiveWater moves and turns the player
 * to the faucet, the arrival locks movement, starts the water and calls the target's GetWater, and
 * Complete reverses this when the target calls back. GiveWater and Complete get no interaction as
 * an argument, so both find the player through _interactData. Until the target calls back, the
 * water runs and the player stays locked.
 */
#include "game/gameplay/interact/interact_items/baby/WaterFaucet.h"

#include "engine/base/VectorMath.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/movement/PlayerMovement.h"

namespace game {

namespace {

PlayerMovement* MovementOf(InteractData* interactData) {
    game::Player* player = InteractData::PlayerOrScenePlayer(interactData);
    return player ? player->Movement() : nullptr;
}

}  // namespace

// A washed bottle without water passes. An unwashed or already filled one gives null, and so do
// empty hands.
IDrinkWaterContainer* WaterFaucet::ReadyContainer(InteractData* interactData) {
    IPickable* carried = interactData ? interactData->CarryingItem() : nullptr;
    auto* container = dynamic_cast<IDrinkWaterContainer*>(carried);
    return container && !container->HasWater() && container->CanGetDrinkWater() ? container
                                                                                : nullptr;
}

bool WaterFaucet::CanInteract(InteractData* interactData) {
    return ReadyContainer(interactData) != nullptr;
}

void WaterFaucet::Interact(InteractData* interactData) {
    // Stored before GiveWater, which reads it to find the player's movement.
    _interactData = interactData;
    if (IDrinkWaterContainer* container = ReadyContainer(interactData)) GiveWater(container);
}

void WaterFaucet::GiveWater(IDrinkWaterContainer* target) {
    if (!target) return;
    PlayerMovement* movement = MovementOf(_interactData);
    // Held by the callbacks in place of this, since the faucet may be gone when the move or the
    // filling ends.
    engine::Ref<WaterFaucet> self(this);
    auto arrived = [self, target, movement] {
        WaterFaucet* faucet = self.get();
        if (!faucet) return;
        if (movement) {
            movement->ChangeCamLocation(VCamLocation::WaterFaucet, kMoveTime);
            movement->SetAllMovementCapability(false);
        }
        if (faucet->waterFlow) faucet->waterFlow->SetActive(true);
        if (faucet->sound) faucet->sound->Play();
        target->GetWater(faucet, [self] {
            if (WaterFaucet* f = self.get()) f->Complete();
        });
    };
    // With no move to wait for, the filling starts at once and the turn is skipped too.
    if (!movement || !standPoint) {
        arrived();
        return;
    }
    // The direction from the stand point to the faucet, flattened so that the player turns without
    // tilting. A faucet at (2, 1, 3) and a stand point at (2, 0, 1) give (0, 1, 2), which becomes
    // (0, 0, 2).
    engine::Vector3 look = transform()->position() - standPoint->position();
    look.y = 0;
    movement->GetToLocation(standPoint.get(), arrived, kMoveTime);
    // A stand point directly below the faucet leaves a zero vector, which has no direction to turn
    // to. The turn gets the same time as the move, 0.35.
    if (engine::VectorMath::SqrMagnitude(look) > 0) movement->RotateLookDirection(look, kMoveTime);
}

void WaterFaucet::Complete() {
    if (waterFlow) waterFlow->SetActive(false);
    if (sound) sound->Stop();
    if (PlayerMovement* movement = MovementOf(_interactData)) {
        movement->SetAllMovementCapability(true);
        movement->ChangeCamLocation(VCamLocation::Default, kMoveTime);
    }
}

void WaterFaucet::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void WaterFaucet::Reflect(engine::Fields& f) {
    f("highlight", highlight)("standPoint", standPoint)("waterFlow", waterFlow)("sound", sound);
}

LUMORA_REGISTER_COMPONENT(WaterFaucet);

}  // namespace game
