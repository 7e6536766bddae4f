// Scene-bound single instance on the maker's behaviour.
#pragma once

#include "game/utilities/LMBehaviour.h"
#include "game/utilities/SingletonState.h"

namespace game {

template <class T>
class LMSingletonDestroy : public LMBehaviour {
public:
    static T* Instance() { return detail::FindOrCreateSceneBound<T>(false); }
    static void SetInstance(T* instance) {
        if (auto* slot = detail::SlotOf<T>()) slot->instance = instance;
    }
    static bool HasInstance() { return detail::InstanceAlive<T>(); }

    void Awake() override { detail::TakeInstance<T>(this); }
};

}  // namespace game
