// Marks a pet's display model (the one shown in its delivery box).
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class PetModel : public engine::Behaviour {};

}  // namespace game
