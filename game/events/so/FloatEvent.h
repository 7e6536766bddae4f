/*
 * Binds the channel template to float; listeners must take the same type.
 */
#pragma once

#include "game/events/core/BaseEvent.h"

namespace game {

class FloatEvent : public BaseEvent<float> {};

}  // namespace game
