// What a care item does with the player's hand once it has been used on the baby.
#pragma once

#include "game/gameplay/animation/PlayerAnimation.h"

namespace game {

class AutoComeBackRoot;
class InteractData;
class PlayerInteract;

namespace care_hand {

// The player's animation and interaction of the record (the scene's player without one).
PlayerAnimation* Animation(InteractData* interactData);
PlayerInteract* Interact(InteractData* interactData);
// Out of the player's hand and back to its home point.
void ReturnHome(InteractData* interactData, AutoComeBackRoot* home);

}  // namespace care_hand

}  // namespace game
