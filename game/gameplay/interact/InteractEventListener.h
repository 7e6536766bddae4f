#pragma once

#include "game/events/core/BaseEventListener.h"
#include "game/gameplay/interact/InteractData.h"

namespace game {

// Lives beside the record, as its channel does, rather than with the other listeners: its slot
// passes the record on, which the lower ranks cannot see whole.
class InteractEventListener : public BaseEventListener<InteractData*> {};

}  // namespace game
