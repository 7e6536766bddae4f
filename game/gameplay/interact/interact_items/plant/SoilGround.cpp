/*
 * Lets a carried digging tool make a hole in open ground at the point under the crosshair.
 * Interact fixes the spot first, then the dig animation triggers the hole and finally releases the
 * ground. _isDigging spans that time and turns away further digs.
 */
#include "game/gameplay/interact/interact_items/plant/SoilGround.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/RaycastHit.h"
#include "game/gameplay/animation/PlayerAnimation.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/misc/DigHoleHelper.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"

namespace game {

bool SoilGround::CanInteract(InteractData* interactData) {
    // The cast of a null item gives null, so an empty hand answers no.
    return interactData && dynamic_cast<ICanDig*>(interactData->CarryingItem());
}

void SoilGround::Interact(InteractData* interactData) {
    if (_isDigging || !CanInteract(interactData)) return;
    Player* player = interactData->Player();
    if (!player && Player::HasInstance()) player = Player::Instance();
    PlayerInteract* interact = player ? player->Interact() : nullptr;
    engine::RaycastHit hit;
    // Leaving before _isDigging is set matters: no callback would come to clear it.
    if (!interact || !interact->TryGetCrosshairInteractableHit(hit)) return;
    _isDigging = true;
    // Copied at the start, so the hole lands where the player aimed even if the view moves during
    // the animation.
    const engine::Vector3 point = hit.point;
    const engine::Vector3 normal = hit.normal;
    engine::Ref<SoilGround> self(this);
    auto dig = [self, point, normal] {
        if (self && self->digHole) self->digHole->Dig(point, normal, nullptr);
    };
    auto end = [self] {
        if (self) self->_isDigging = false;
    };
    if (PlayerAnimation* animation = player->Animation()) {
        animation->Dig(dig, end, end);
    } else {
        // Without an animation, the hole and the release happen within this call.
        dig();
        end();
    }
}

void SoilGround::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void SoilGround::Reflect(engine::Fields& f) {
    f("digHole", digHole)("highlight", highlight);
}

LUMORA_REGISTER_COMPONENT(SoilGround);

}  // namespace game
