/*
 * Binds the listener template to bool; all behaviour comes from the base.
 */
#pragma once

#include "game/events/core/BaseEventListener.h"

namespace game {

class BoolEventListener : public BaseEventListener<bool> {};

}  // namespace game
