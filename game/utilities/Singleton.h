// Persistent single instance on the engine's behaviour: found in the loaded scenes or created on
// first use, kept across scene loads, refused once the app quits.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/utilities/SingletonState.h"

namespace game {

template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() { return detail::FindOrCreatePersistent<T>(); }
    static bool HasInstance() { return detail::InstanceAlive<T>() && !detail::QuittingFlag<T>(); }

    // Creation hook: a later copy takes the instance over; the earlier one is left alone.
    void Awake() override {
        if (detail::TakeInstance<T>(this)) engine::Object::DontDestroyOnLoad(this);
    }
    // Quit hook.
    void OnApplicationQuit() override { detail::MarkQuitting<T>(); }
};

}  // namespace game
