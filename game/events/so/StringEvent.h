/*
 * Binds the channel template to std::string; the text is passed by value.
 */
#pragma once

#include <string>

#include "game/events/core/BaseEvent.h"

namespace game {

class StringEvent : public BaseEvent<std::string> {};

}  // namespace game
