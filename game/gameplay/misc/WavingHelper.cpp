/*
 * Relays one hub event to a slot while the object is enabled. OnEnable remembers the hub it
 * subscribed to, and OnDisable unsubscribes from that same hub instead of looking it up again.
 */
#include "game/gameplay/misc/WavingHelper.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/events/core/EventGlobalManager.h"

namespace game {

void WavingHelper::OnEnable() {
    EventGlobalManager* hub = Evm();
    if (!hub) return;
    hub->OnStartWaving.Add(this, &WavingHelper::HandleStartWaving);
    _listened = hub;
}

void WavingHelper::OnDisable() {
    // Null when OnEnable found no hub or the hub has since been destroyed.
    if (EventGlobalManager* hub = _listened.get())
        hub->OnStartWaving.Remove(this, &WavingHelper::HandleStartWaving);
    _listened = nullptr;
}

void WavingHelper::HandleStartWaving() {
    onStartWave.Invoke();
}

void WavingHelper::Reflect(engine::Fields& f) {
    f("onStartWave", onStartWave);
}

LUMORA_REGISTER_COMPONENT(game::WavingHelper);

}  // namespace game
