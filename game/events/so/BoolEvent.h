/*
 * Binds the channel template to bool; listeners must take the same type.
 */
#pragma once

#include "game/events/core/BaseEvent.h"

namespace game {

class BoolEvent : public BaseEvent<bool> {};

}  // namespace game
