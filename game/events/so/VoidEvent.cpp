/*
 * Raises the channel by calling its listeners in registration order; the call needs the listener's
 * full type, hence its header here.
 */
#include "game/events/so/VoidEvent.h"

#include "engine/core/TypeRegistry.h"
#include "game/events/listeners/VoidEventListener.h"

namespace game {

void VoidEvent::RaiseEvent() {
    _listeners.ForEach([](VoidEventListener& l) { l.OnEventRaised(); });
}

LUMORA_REGISTER_ASSET(VoidEvent);
LUMORA_REGISTER_OPERATION(VoidEvent, RaiseEvent);

}  // namespace game
