/*
 * Binds the channel template to int; listeners must take the same type.
 */
#pragma once

#include "game/events/core/BaseEvent.h"

namespace game {

class IntEvent : public BaseEvent<int> {};

}  // namespace game
