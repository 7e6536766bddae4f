/*
 * Holds references to the player's movement, interaction, animation and model controller, giving
 * one component through which they can be reached. Each setter replaces its reference and does
 * nothing else, and null clears it.
 */
#include "game/gameplay/player/Player.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/animation/PlayerAnimation.h"
#include "game/gameplay/player/PlayerInteract.h"
#include "game/gameplay/player/PlayerModelController.h"
#include "game/gameplay/player/movement/PlayerMovement.h"

namespace game {

void Player::SetMovement(game::PlayerMovement* value) {
    _movement = value;
}
void Player::SetInteract(game::PlayerInteract* value) {
    _interact = value;
}
void Player::SetAnimation(game::PlayerAnimation* value) {
    _animation = value;
}
void Player::SetModelController(game::PlayerModelController* value) {
    _modelController = value;
}

void Player::Reflect(engine::Fields& f) {
    // The same four references can also be filled through reflection, under names without the
    // leading underscore.
    f("Movement", _movement)("Interact", _interact)("Animation", _animation)("ModelController",
                                                                             _modelController);
}

LUMORA_REGISTER_COMPONENT(Player);

}  // namespace game
