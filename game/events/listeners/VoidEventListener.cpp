/*
 * Joins the channel while enabled and passes each raise on to the authored slot, as the template
 * listener does for channels with a value.
 */
#include "game/events/listeners/VoidEventListener.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/events/so/VoidEvent.h"

namespace game {

void VoidEventListener::OnEnable() {
    // Without a channel the listener stays silent, and enabling it is no error.
    if (eventChannel) eventChannel->Register(this);
}

void VoidEventListener::OnDisable() {
    if (eventChannel) eventChannel->Unregister(this);
}

void VoidEventListener::OnEventRaised() {
    onEventRaised.Invoke();
}

void VoidEventListener::Reflect(engine::Fields& f) {
    f("eventChannel", eventChannel)("onEventRaised", onEventRaised);
}

LUMORA_REGISTER_COMPONENT(VoidEventListener);

}  // namespace game
