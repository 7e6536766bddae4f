// Single instance on the engine's behaviour whose created object survives scene loads.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/utilities/SingletonState.h"

namespace game {

template <class T>
class SingletonDontDestroy : public engine::Behaviour {
public:
    static T* Instance() { return detail::FindOrCreateSceneBound<T>(true); }
    static void SetInstance(T* instance) {
        if (auto* slot = detail::SlotOf<T>()) slot->instance = instance;
    }
};

}  // namespace game
