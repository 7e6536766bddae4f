#include "game/events/core/EventGlobalManager.h"

#include "engine/core/TypeRegistry.h"
#include "game/utilities/Yielders.h"

namespace game {

void EventGlobalManager::Start() {
    StartRoutine(EverySecondTick());
}

engine::Routine EventGlobalManager::EverySecondTick() {
    // The first tick comes at once; the wait counts game time, so the tick slows and stops with
    // the time scale.
    for (;;) {
        OnEverySecondTick.Invoke();
        co_await Yielders::Get(1);
    }
}

LUMORA_REGISTER_COMPONENT(EventGlobalManager);

}  // namespace game
