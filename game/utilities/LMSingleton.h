// Persistent single instance on the maker's behaviour. Unlike Singleton<T>, HasInstance does
// not look at the quit flag.
#pragma once

#include "game/utilities/LMBehaviour.h"
#include "game/utilities/SingletonState.h"

namespace game {

template <class T>
class LMSingleton : public LMBehaviour {
public:
    static T* Instance() { return detail::FindOrCreatePersistent<T>(); }
    static bool HasInstance() { return detail::InstanceAlive<T>(); }

    void Awake() override {
        if (detail::TakeInstance<T>(this)) engine::Object::DontDestroyOnLoad(this);
    }
    void OnApplicationQuit() override { detail::MarkQuitting<T>(); }
};

}  // namespace game
