// A component with the lifecycle hooks the world calls.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/PhysicsFwd.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Lifecycle. Only FixedUpdate, Update and LateUpdate overridden by a type are dispatched.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

    // Routines owned by this behaviour; they stop when its object is deactivated or destroyed
    // (not when the behaviour is only disabled). Starting one on an inactive object is refused.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

private:
    friend class Lifecycle;
    friend class World;
    friend class RoutineScheduler;
    int routineCount_ = 0;
    bool enabled_ = true;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not run since
    bool started_ = false;
    bool startQueued_ = false;
    int slots_[3] = {-1, -1, -1};  // positions in the per-frame dispatch lists
};

namespace detail {

// A component's TypeInfo is that of its exact type, so naming T's override calls what the
// vtable would, without loading it. An override that cannot be named (private) goes through
// the vtable.
#define LUMORA_DETAIL_HOOK_CALL(Hook)           \
    template <class T>                          \
    void Call##Hook(Behaviour& b) {             \
        if constexpr (requires { &T::Hook; }) { \
            static_cast<T&>(b).T::Hook();       \
        } else {                                \
            b.Hook();                           \
        }                                       \
    }
LUMORA_DETAIL_HOOK_CALL(FixedUpdate)
LUMORA_DETAIL_HOOK_CALL(Update)
LUMORA_DETAIL_HOOK_CALL(LateUpdate)
#undef LUMORA_DETAIL_HOOK_CALL

template <class T>
HookCalls HookCallsOf() {
    return {OverridesFixedUpdate<T>() ? &CallFixedUpdate<T> : nullptr,
            OverridesUpdate<T>() ? &CallUpdate<T> : nullptr,
            OverridesLateUpdate<T>() ? &CallLateUpdate<T> : nullptr};
}

}  // namespace detail

}  // namespace engine
