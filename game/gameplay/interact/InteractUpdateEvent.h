#pragma once

#include "game/events/core/BaseEvent.h"
#include "game/gameplay/interact/InteractData.h"

namespace game {

// Carries the shared interaction record to whoever redraws on its changes. It lives beside the
// record: raising it passes the record on, which the lower ranks cannot see whole.
class InteractUpdateEvent : public BaseEvent<InteractData*> {};

}  // namespace game
