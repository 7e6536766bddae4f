// Base of the components that switch a look with the time of day: while enabled it hears the
// hub's onTimeUpdated and adapts its component. Enabled after a time was applied, it catches up
// at once.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/gameplay/time/TimeController.h"
#include "game/level/TimeOfDay.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

template <class T>
class TimeAdapterBase : public LMBehaviour {
public:
    engine::Ref<T> adaptComponent;

    virtual void Adapt(TimeOfDay timeOfDay) = 0;

    void OnEnable() override {
        if (EventGlobalManager* hub = EventGlobalManager::Instance())
            hub->onTimeUpdated.Add(this, &TimeAdapterBase::Adapt);
        TimeOfDay now;
        if (TimeController::TryGetAppliedTime(now)) Adapt(now);
    }

    void OnDisable() override {
        if (!EventGlobalManager::HasInstance()) return;
        EventGlobalManager::Instance()->onTimeUpdated.Remove(this, &TimeAdapterBase::Adapt);
    }

    void Reflect(engine::Fields& f) override { f("adaptComponent", adaptComponent); }
};

}  // namespace game
