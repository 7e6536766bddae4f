/*
 * Brings a basketball to the father's controller by two routes: out of the player's hands through
 * Interact, or through the trigger volume when it is thrown. Both end in StartPlayingBall, which
 * turns down a second ball during a throw.
 */
#include "game/gameplay/interact/human/father/FatherBasketballInteractable.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/garden/Basketball.h"
#include "game/gameplay/player/PlayerInteract.h"

namespace game {

namespace {

Basketball* CarriedBall(InteractData* data) {
    // The cast gives null for empty hands and for any other item, so callers need a single test.
    return data ? dynamic_cast<Basketball*>(data->CarryingItem()) : nullptr;
}

}  // namespace

void FatherBasketballInteractable::Reflect(engine::Fields& f) {
    BasicInteractable::Reflect(f);
    f("basketballController", basketballController);
}

bool FatherBasketballInteractable::CanInteract(InteractData* interactData) {
    return CarriedBall(interactData) != nullptr;
}

void FatherBasketballInteractable::Interact(InteractData* interactData) {
    BasicInteractable::Interact(interactData);
    Basketball* ball = CarriedBall(interactData);
    if (!ball) return;
    // The hands let go before the controller attaches the ball to the father; the pointer was
    // fetched earlier, while the ball was still carried.
    if (PlayerInteract* hands = interactData->PlayerInteraction())
        hands->ForceReleaseOnHandItem(false);
    if (FatherBasketballController* game = basketballController.get()) game->StartPlayingBall(ball);
}

void FatherBasketballInteractable::OnTriggerEnter(engine::Collider& other) {
    // The collider that enters may sit on a child of the ball, so the parents are searched too.
    Basketball* ball = other.GetComponentInParent<Basketball>();
    if (!ball) return;
    if (FatherBasketballController* game = basketballController.get()) game->StartPlayingBall(ball);
}

LUMORA_REGISTER_COMPONENT(FatherBasketballInteractable);

}  // namespace game
