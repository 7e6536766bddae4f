// Poses and shows the first-person hands.
// (Contract for the other player parts; the player owner fills in fields and bodies.)
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class PlayerModelController : public engine::Behaviour {};

}  // namespace game
