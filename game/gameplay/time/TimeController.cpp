/*
 * Stores the time of day, sets the matching sky and then broadcasts the time through the event
 * hub. Init takes the time from a level and UpdateTime does the work. Adapters enabled after the
 * broadcast read the stored value through TryGetAppliedTime.
 */
#include "game/gameplay/time/TimeController.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/rendering/RenderSettings.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/level/LevelConfig.h"

namespace game {

void TimeController::Init(LevelConfig* levelConfig) {
    if (!levelConfig) {
        engine::Log::Warning("TimeController.Init: no level");
        return;
    }
    UpdateTime(levelConfig->timeOfDay);
}

void TimeController::UpdateTime(TimeOfDay timeOfDay) {
    _currentTimeOfDay = timeOfDay;
    // Set before the broadcast, so an adapter enabled by a listener already finds the new time.
    _applied = true;
    const auto* sky = skyboxMap.Find(timeOfDay);
    // Both a missing key and an entry with an empty reference keep the old sky; the broadcast
    // still follows.
    if (sky && *sky) {
        engine::RenderSettings::SetSkybox((*sky)->material());
    } else {
        engine::Log::Warning("TimeController: no sky for " +
                             std::string(engine::NameOf(timeOfDay)) + "; the sky stays");
    }
    if (EventGlobalManager* hub = EventGlobalManager::Instance())
        hub->onTimeUpdated.Invoke(timeOfDay);
}

// On false, out is left untouched, so callers must check the result before reading it.
bool TimeController::TryGetAppliedTime(TimeOfDay& out) {
    for (TimeController* c : engine::Object::FindObjectsOfType<TimeController>()) {
        if (!c->_applied) continue;
        out = c->_currentTimeOfDay;
        return true;
    }
    return false;
}

void TimeController::Reflect(engine::Fields& f) {
    f("skyboxMap", skyboxMap);
}

LUMORA_REGISTER_COMPONENT(game::TimeController);
LUMORA_REGISTER_OPERATION(game::TimeController, Init);
LUMORA_REGISTER_OPERATION(game::TimeController, UpdateTime);

}  // namespace game
