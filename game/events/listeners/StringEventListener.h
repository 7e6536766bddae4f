/*
 * Binds the listener template to std::string, so each listener receives its own copy.
 */
#pragma once

#include <string>

#include "game/events/core/BaseEventListener.h"

namespace game {

class StringEventListener : public BaseEventListener<std::string> {};

}  // namespace game
