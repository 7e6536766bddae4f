// A spot the baby crawls to when it makes mischief.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class BabyMischiefPoint : public engine::Behaviour {};

}  // namespace game
