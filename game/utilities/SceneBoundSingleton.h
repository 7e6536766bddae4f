// The one body of the scene-bound single-instance bases: SingletonDestroy<T> puts it on the
// engine's behaviour, LMSingletonDestroy<T> on the maker's. The instance lives and dies with its
// scene: found in the loaded scenes or made on first use, with no lock and no name.
#pragma once

#include "game/utilities/SingletonState.h"

namespace game::detail {

template <class T, class Base>
class SceneBoundSingleton : public Base {
public:
    static T* Instance() { return FindOrCreateSceneBound<T>(false); }
    static void SetInstance(T* instance) {
        if (auto* slot = SlotOf<T>()) slot->instance = instance;
    }
    static bool HasInstance() { return InstanceAlive<T>(); }

    // Creation hook.
    void Awake() override { TakeInstance<T>(this); }
};

}  // namespace game::detail
