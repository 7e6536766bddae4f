#pragma once

#include "game/events/core/BaseEvent.h"

namespace game {

class InteractData;

// Carries the shared interaction record to whoever redraws on its changes.
class InteractUpdateEvent : public BaseEvent<InteractData*> {};

}  // namespace game
