/*
 * Binds the listener template to int; all behaviour comes from the base.
 */
#pragma once

#include "game/events/core/BaseEventListener.h"

namespace game {

class IntEventListener : public BaseEventListener<int> {};

}  // namespace game
