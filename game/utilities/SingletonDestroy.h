// Scene-bound single instance on the engine's behaviour: lives and dies with its scene.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/utilities/SingletonState.h"

namespace game {

template <class T>
class SingletonDestroy : public engine::Behaviour {
public:
    static T* Instance() { return detail::FindOrCreateSceneBound<T>(false); }
    static void SetInstance(T* instance) {
        if (auto* slot = detail::SlotOf<T>()) slot->instance = instance;
    }
    static bool HasInstance() { return detail::InstanceAlive<T>(); }

    void Awake() override { detail::TakeInstance<T>(this); }
};

}  // namespace game
