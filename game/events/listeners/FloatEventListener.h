/*
 * Binds the listener template to float; all behaviour comes from the base.
 */
#pragma once

#include "game/events/core/BaseEventListener.h"

namespace game {

class FloatEventListener : public BaseEventListener<float> {};

}  // namespace game
